"""Bakes the customers' portraits from assets/cast/men/. The format is described in docs/assets.md."""

import csv

from jobs import BakeError
from svg import Scope, Sheet, picture_job

CARD = (0, 0, 360, 440)
DENSITY = 1.5
MOODS = {"ManReal_{}_1": "calm", "ManPhone_{}_1": "rage", "ManPhone_{}_2": "tamed", "ManPhone_{}_3": "crushed"}

# Back to front. Each entry is a layer and the classes that paint and place it.
BODY = [("neck", "skin"), ("outfit", "cloth")]
HEAD = [
    ("ears", "skin"),
    ("face", "skin"),
    ("beard", "hair"),
    ("mouth", "at-mouth"),
    ("eyes", "skin at-eyes"),
    ("glasses", ""),
    ("moustache", "hair"),
    ("nose", "skin"),
    ("hair", "hair"),
    ("brows", "hair at-eyes"),
    ("signs", ""),
]


def portrait(scope, mood):
    """The doll put together in one mood."""

    def layers(*entries):
        uses = []
        for layer, classes in entries:
            name = next((name for name in (f"{layer}-{mood}", layer) if scope.has(name)), None)
            if name:
                uses.append(f'<use href="#{name}" class="{classes} {mood}"/>')
        return "".join(uses)

    def on_head(*entries):
        return f'<g class="tilt {mood}">{layers(*entries)}</g>'

    held = ("prop", "") if mood == "calm" else ("phone", "at-phone")
    doll = on_head(("behind", "hair")) + layers(*BODY) + on_head(*HEAD) + layers(held)
    return (
        layers(("backdrop", ""))
        + f'<g filter="url(#contour)"><g class="stand {mood}"><g class="at-doll">{doll}</g></g></g>'
        + f'<g class="stand {mood}"><g class="at-doll">{on_head(("strands", "hair"))}</g></g>'
        + layers(("effects", ""))
    )


def jobs(assets):
    folder = assets / "cast" / "men"
    table = folder.with_suffix(".csv")
    doll = Sheet(folder / "_doll.svg")
    for line, man in enumerate(csv.DictReader(table.read_text(encoding="utf-8").splitlines()), 2):
        path = folder / f"{man['type']}.svg"
        if not path.exists():
            raise BakeError(table, f"there is no sheet {path.name}", line)
        scope = Scope([doll, Sheet(path)])
        for pattern, mood in MOODS.items():
            yield picture_job(pattern.format(man["picture"]), scope, portrait(scope, mood), CARD, str(path), density=DENSITY)
