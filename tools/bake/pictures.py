"""Bakes the sheets under assets/pictures/. The format is described in docs/assets.md."""

from jobs import BakeError
from svg import DEFAULT_DENSITY, Scope, Sheet, picture_job


def kit_sheet(assets):
    """The styles and symbols that every picture may use."""
    return Sheet(assets / "pictures" / "kit" / "_shared.svg")


def jobs(assets):
    kit = kit_sheet(assets)
    for folder in sorted({path.parent for path in (assets / "pictures").rglob("*.svg")}):
        shared = [kit] + [Sheet(path) for path in sorted(folder.glob("_*.svg")) if path != kit.path]
        for path in sorted(folder.glob("[!_]*.svg")):
            sheet = Sheet(path)
            yield from sheet_jobs(sheet, Scope(shared + [sheet]))


def sheet_jobs(sheet, scope):
    """One job for each top-level <svg> of a sheet."""
    for element in sheet.elements:
        if element.tag in ("title", "desc"):
            continue
        attributes = element.attributes
        try:
            box = [float(number) for number in attributes["viewBox"].split()]
            density = float(attributes.get("data-density", DEFAULT_DENSITY))
            well_formed = element.tag == "svg" and "id" in attributes and len(box) == 4 and min(box[2:]) > 0
        except (KeyError, ValueError):
            well_formed = False
        if not well_formed:
            raise BakeError(sheet.path, 'expected <svg id="NAME" viewBox="X Y WIDTH HEIGHT">', element.line)
        facts = {key: attributes[f"data-{key}"] for key in ("slice", "tile") if f"data-{key}" in attributes}
        yield picture_job(attributes["id"], scope, element.inner, box, element.source, element.line, density, **facts)
