"""Bakes the full-length figures out of assets/cast/. The data is described in docs/assets.md."""

import csv
from typing import NamedTuple

from doll import Doll
from jobs import BakeError
from svg import Scope, Sheet, picture_job


class Canvas(NamedTuple):
    box: tuple
    ground: float  # Below the origin. A hanging figure has the top of its head there.
    scale: float = 1
    density: float = 2


SMALL = Canvas((-70, -100, 140, 200), 90)
LOBBY = Canvas((-90, -130, 180, 260), 120, scale=1.32)
CRANE = Canvas(LOBBY.box, -126, LOBBY.scale)
PLAYER = Canvas((-90, -205, 180, 220), 0, density=3)
BOSS = Canvas((-160, -300, 320, 320), 0, scale=1.6, density=3)

# The portraits' words for a woman's build and skin.
WOMEN_BUILDS = {"stout": "plump", "strong": "sturdy"}
SKINS = {
    "pale": "#FDE6D8",
    "fair": "#FBDCC4",
    "ivory": "#FFE5D2",
    "tan": "#F7C294",
    "bronze": "#D99A68",
    "sallow": "#EEDDBC",
    "flushed": "#FFC4B0",
}

FAILURE_MOVES = {
    "バッグで殴る": "bag",
    "追いかける": "chase",
    "とび蹴り": "dropkick",
    "パイ投げ": "pie",
    "遠くから写真を撮られる": "photo",
    "蹴り": "kick",
    "怒る": "rage",
    "ビンタ": "slap",
    "泣いて逃げる": "flee",
    "白くなる": "blanch",
    "膝から崩れ落ちる": "scorn",
    "ダミー": "scorn",
}
REACTIONS = ["struck", "whiteout", "cry", "fall", "takeout"]
LOBBY_WALK = ["approach_1", "approach_2", "leave_1", "leave_2"]
PLAYER_MOVES = ["stand", "gum", "talk", "tissue", "offer", "cheer", "shock", "run", "kneel", "sign"]
BOSS_POSES = ["stand", "stomp", "laugh", "point", "faint"]


def read_rows(path):
    with path.open(encoding="utf-8", newline="") as file:
        return list(csv.reader(file))


def read_table(path):
    """The lines of a file with a heading, by their first cell."""
    heading, *rows = read_rows(path)
    for line, row in enumerate(rows, 2):
        if len(row) != len(heading):
            raise BakeError(path, f"expected {len(heading)} cells", line)
    return {row[0]: dict(zip(heading, row)) for row in rows}


class Studio:
    """Dresses the cast and poses it."""

    def __init__(self, cast):
        self.scope = Scope([Sheet(path) for path in sorted((cast / "figures").glob("*.svg"))])
        self.poses = read_table(cast / "poses.csv")
        self.outfits = read_table(cast / "figures" / "outfits.csv")
        self.source = str(cast / "figures")

    def dress(self, person, changes=None):
        look = {**self.outfits[person["outfit"]], **person}
        look.update((column, cell) for column, cell in (changes or {}).items() if cell)
        return Doll(look, self.scope)

    def picture(self, name, doll, pose, canvas=SMALL):
        body = f'<g transform="translate(0 {canvas.ground}) scale({canvas.scale})">{doll.draw(self.poses[pose])}</g>'
        source = f"{self.source} ({name})"
        return picture_job(name, self.scope, body, canvas.box, source, density=canvas.density, uncut=True)

    def frames(self, name, doll, move, canvas=SMALL):
        """A picture for each pose of a move: `walk_1` and `walk_2` give NAME_1 and NAME_2."""
        for pose in self.poses:
            if pose.rpartition("_")[0] == move:
                yield self.picture(name + pose.removeprefix(move), doll, pose, canvas)


def failure_moves(tables):
    """Each woman's move after a failed date, by her picture number."""
    rows = zip(read_rows(tables / "womanBasicMasta.csv"), read_rows(tables / "womanUniqDataMasta.csv"))
    return {basic[3]: FAILURE_MOVES[own[7]] for basic, own in rows}


def women(studio, assets):
    moves = failure_moves(assets / "tables")
    changes = read_table(assets / "cast" / "figures" / "women.csv")
    for number, woman in read_table(assets / "cast" / "women.csv").items():
        woman.update(build=WOMEN_BUILDS.get(woman["build"], woman["build"]), skin=SKINS[woman["skin"]], lashes=True)
        doll = studio.dress(woman, changes.get(number))
        yield from studio.frames(f"Wom_{number}", doll, "walk")
        yield from studio.frames(f"Wom_win_{number}", doll, "drag")
        yield from studio.frames(f"Wom_lose_{number}", doll, moves[number])


def man(studio, number, doll):
    yield from studio.frames(f"Man_{number}", doll, "walk")
    yield from studio.frames(f"ManMiniPhone_{number}", doll, "phone")
    yield studio.picture(f"Man_S_{number}_5", doll, "dragged")
    for reaction, move in enumerate(REACTIONS, 1):
        yield from studio.frames(f"Man_F_{number}_{reaction}", doll, move)
    for frame, pose in enumerate(LOBBY_WALK, 1):
        yield studio.picture(f"ManWalk_{number}_{frame}", doll, pose, LOBBY)
    yield studio.picture(f"ManWalk_{number}_5", doll, "hoisted", CRANE)


def passer_by(studio, number, doll):
    yield from studio.frames(f"IP_{number}", doll, "walk")


def player(studio, _number, doll):
    yield from studio.frames("avatar_walk", doll, "stroll", PLAYER)
    for move in PLAYER_MOVES:
        yield from studio.frames(f"avatar_{move}", doll, move, PLAYER)


def boss(studio, _number, doll):
    for pose in BOSS_POSES:
        yield studio.picture(f"bossfig_{pose}", doll, f"boss_{pose}", BOSS)


ROLES = {"man": man, "passer-by": passer_by, "player": player, "boss": boss}


def jobs(assets):
    studio = Studio(assets / "cast")
    try:
        yield from women(studio, assets)
        for who, person in read_table(assets / "cast" / "figures" / "people.csv").items():
            role, _, number = who.partition(" ")
            yield from ROLES[role](studio, number, studio.dress(person))
    except KeyError as word:
        raise BakeError(studio.source, f"the figures do not know {word}") from None
