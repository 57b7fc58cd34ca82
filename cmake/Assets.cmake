# The baker works out for itself what has changed; the stamp only saves starting it when nothing has.

file(GLOB_RECURSE asset_sources CONFIGURE_DEPENDS assets/* tools/bake/*.py)

add_custom_command(
  OUTPUT ${VUMO_ASSETS}/baked
  COMMAND ${CMAKE_SOURCE_DIR}/tools/bake/bake --out ${VUMO_ASSETS}
  COMMAND ${CMAKE_COMMAND} -E touch ${VUMO_ASSETS}/baked
  DEPENDS ${asset_sources} tools/bake/bake
  COMMENT "Baking assets"
  USES_TERMINAL)
add_custom_target(assets ALL DEPENDS ${VUMO_ASSETS}/baked)
