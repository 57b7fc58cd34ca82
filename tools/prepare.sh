# What ./play and ./check both do first. They set $root before they read this file.

# install_packages play|check: those of packages.txt that the command needs and the machine lacks.
install_packages() {
    local last='$'
    [ "$1" = check ] || last='/^\[check\]/'
    local wanted
    wanted=$(sed -n "1,${last}p" "$root/packages.txt" | grep -E '^[a-z0-9]')

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        local tool lacking=()
        for tool in g++ cmake ninja pkg-config rsvg-convert fc-match fluidsynth oggenc /usr/bin/python3; do
            command -v "$tool" >/dev/null || lacking+=("$tool")
        done
        [ ${#lacking[@]} -eq 0 ] && return
        echo "There is no apt here, and these are missing: ${lacking[*]}" >&2
        echo "Install what this system has in place of Debian's" $wanted >&2
        exit 1
    fi

    local installed missing
    installed=$(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    missing=$(grep -vxF -e "$installed" <<<"$wanted" || true)
    [ -n "$missing" ] || return 0
    echo "Installing:" $missing
    local as_root=(env DEBIAN_FRONTEND=noninteractive)
    [ "$(id -u)" -eq 0 ] || as_root=(sudo "${as_root[@]}")
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" apt-get install -y -qq --no-install-recommends $missing
}

# build PRESET [TARGET...]
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" --log-level=WARNING >/dev/null
    ninja -C "$root/build/$preset" -j "$(nproc)" "$@"
}
