"""The posable paper doll behind every full-length figure. Its parts and data are described in docs/assets.md.

Angles are in degrees from straight down, positive towards where the figure faces.
"""

import colorsys
import math
import re
from typing import NamedTuple

HIP = (0, -52)  # In the space that bodies and clothes are drawn in.
SHOULDER_Y = -91
NECK = (3, -101)
NECK_TO_HEAD = 23
ANKLE_HEIGHT = 7


class Build(NamedTuple):
    body: str
    width: float  # Of the clothes, which are drawn for the average body.
    height: float  # Of the trunk.
    leg: float
    arm: float
    thickness: float  # Of the limbs.
    shoulders: float  # Half the distance between them.
    stoop: float = 0


BUILDS = {
    "petite": Build("slim", 0.95, 0.9, 37, 28, 0.9, 8),
    "slim": Build("slim", 0.95, 1, 46, 31, 0.9, 8),
    "tall": Build("slim", 0.95, 1.04, 53, 34, 0.88, 8),
    "average": Build("average", 1.1, 1, 44, 31, 1.08, 9.5),
    "lanky": Build("straight", 1, 1.04, 52, 34, 0.95, 9),
    "sturdy": Build("sturdy", 1.25, 1, 43, 31, 1.25, 12),
    "plump": Build("plump", 1.45, 1, 39, 30, 1.35, 13),
    "round": Build("round", 1.65, 0.98, 31, 29, 1.4, 15),
    "broad": Build("broad", 1.5, 1.06, 45, 33, 1.55, 18),
    "stooped": Build("sturdy", 1.25, 0.84, 29, 26, 1.05, 11, stoop=13),
    "giant": Build("giant", 2, 1.16, 40, 38, 2, 25),
}


class Cut(NamedTuple):
    """How cloth covers a limb, or both legs together."""

    length: float  # As a share of the limb.
    flare: float = 0
    stride: float = 1  # A tight skirt shortens the steps.


SLEEVES = {
    "none": Cut(0),
    "short": Cut(0.4, 1.2),
    "puff": Cut(0.34, 3),
    "rolled": Cut(0.62, 0.8),
    "long": Cut(0.97, 0.6),
    "baggy": Cut(0.97, 2.6),
    "kimono": Cut(0.85, 3.2),
}
TROUSERS = {
    "none": Cut(0),
    "shorts": Cut(0.42, 1.6),
    "cropped": Cut(0.8, 1),
    "tight": Cut(1, 0.2),
    "long": Cut(1, 1.6),
    "baggy": Cut(0.88, 4.6),
    "flared": Cut(1.04, 6),
}
SKIRTS = {
    "tails": Cut(0.3, 3),
    "pencil": Cut(0.58, 1.5, 0.8),
    "coat": Cut(0.6, 5, 0.9),
    "flared": Cut(0.58, 11),
    "pleated": Cut(0.8, 8, 0.8),
    "frilled": Cut(0.56, 17),
    "long": Cut(0.9, 6, 0.7),
    "gown": Cut(1.04, 16, 0.6),
    "kimono": Cut(1, 1.5, 0.45),
}
BOOT_SHAFTS = {"boots": 0.6, "wellies": 0.58, "ankle-boots": 0.82}


def toned(colour, lightness, towards):
    """A lighter or darker colour, turned a little towards a hue so that shade is never grey."""
    hue, light, saturation = colorsys.rgb_to_hls(*(int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)))
    if saturation < 0.08 or light > 0.96:
        hue, saturation = 0.65, 0.3 if light > 0.8 else 0.12
    hue += max(-0.025, min(0.025, (towards - hue + 0.5) % 1 - 0.5))
    channels = colorsys.hls_to_rgb(hue % 1, lightness(light), saturation * 0.85)
    return "#" + "".join(f"{round(channel * 255):02X}" for channel in channels)


def shade(colour):
    return toned(colour, lambda light: light - min(0.13, light * 0.27), towards=0.78)


def shine(colour):
    return toned(colour, lambda light: light + min(0.24, (1 - light) * 0.6), towards=0.14)


class Item(NamedTuple):
    """A part, cut or pattern with its colour, written `name`, `name#RRGGBB`, `name#main` or `name#trim`."""

    name: str
    colour: str


def step(point, angle, length):
    return (point[0] + math.sin(math.radians(angle)) * length, point[1] + math.cos(math.radians(angle)) * length)


def between(a, b, share):
    return (a[0] + (b[0] - a[0]) * share, a[1] + (b[1] - a[1]) * share)


def xy(point):
    return f"{point[0]:.1f},{point[1]:.1f}"


def polygon(points):
    return "M" + "L".join(map(xy, points)) + "Z"


def rounded(points, radius):
    """The polygon with its corners rounded off."""
    corners = []
    for before, corner, after in zip(points[-1:] + points, points, points[1:] + points[:1]):
        ends = [between(corner, other, min(0.5, radius / math.dist(corner, other))) for other in (before, after)]
        corners.append(f"{xy(ends[0])}Q{xy(corner)} {xy(ends[1])}")
    return "M" + "L".join(corners) + "Z"


def convex_hull(points):
    def half(ordered):
        chain = []
        for x, y in ordered:
            while len(chain) > 1:
                (ax, ay), (bx, by) = chain[-2:]
                if (bx - ax) * (y - ay) > (by - ay) * (x - ax):
                    break
                chain.pop()
            chain.append((x, y))
        return chain[:-1]

    ordered = sorted(set(points))
    return half(ordered) + half(ordered[::-1])


def group(transform, *content):
    return f'<g transform="{transform}">{"".join(content)}</g>'


def placed(point, angle, *content):
    return group(f"translate({xy(point)}) rotate({-angle:.0f})", *content)


class Limb:
    """Two bones of equal length. A place on it is a share of its length, with the joint at one half."""

    def __init__(self, root, angles, length, radii):
        self.root, self.angles, self.length, self.radii = root, angles, length, radii
        self.joint = step(root, angles[0], length / 2)
        self.end = step(self.joint, angles[1], length / 2)

    def point(self, share):
        if share <= 0.5:
            return between(self.root, self.joint, share * 2)
        return between(self.joint, self.end, share * 2 - 1)

    def radius(self, share):
        first, last = self.radii[:2] if share <= 0.5 else self.radii[1:]
        return first + (last - first) * (share * 2 if share <= 0.5 else share * 2 - 1)

    def angle(self, share):
        return self.angles[0 if share <= 0.5 else 1]

    def path(self, start=0, stop=1, ease=0, flare=0, front=1):
        """The outline between two places, `ease` wider throughout and `flare` wider at its lower end.

        With `front` below 1 it is only the strip along the back, which lies in shade.
        """

        def radius(share):
            return self.radius(share) + ease + flare * ((share - start) / (stop - start)) ** 2

        def ball(share):
            (x, y), r = self.point(share), radius(share)
            return f"M{x - r:.1f},{y:.1f}a{r:.1f},{r:.1f} 0 1 0 {2 * r:.1f},0a{r:.1f},{r:.1f} 0 1 0 {-2 * r:.1f},0Z"

        stations = [start] + ([0.5] if start < 0.5 < stop else []) + [stop]
        path = "".join(ball(share) for share in stations[:-1] if share in (0, 0.5) and front == 1)
        for a, b in zip(stations, stations[1:]):
            sides = ((a, -1), (b, -1), (b, front), (a, front))
            path += polygon([step(self.point(at), self.angle(b) + 90, radius(at) * side) for at, side in sides])
        return path


class Doll:
    """One person, from their line of data, ready to be drawn in any pose."""

    def __init__(self, look, scope):
        self.look, self.scope = look, scope
        self.build = BUILDS[look["build"]]
        self.skin, self.hair = look["skin"], look["hair_colour"]
        self.main, self.trim = look["colour"], look["trim"]
        self.base = self.paint(look["base"])
        self.cuffs = self.paint(look["cuffs"])
        self.gloves = self.paint(look["gloves"]) or self.skin
        self.sleeves = self.item(look["sleeves"], self.main)
        self.trousers = self.item(look["trousers"], self.main)
        self.skirt = self.item(look["skirt"], self.main)
        self.shoes = self.item(look["shoes"], self.trim)
        self.pattern = self.item(look["pattern"], self.trim)
        carried = f"carry-{look['prop']}"
        self.prop = look["prop"] and (carried if scope.has(carried) else f"hold-{look['prop']}")
        self.hairdo = [Item(f"hair-{look['hair']}", self.hair)]
        self.marks = self.items(look["marks"], self.hair)
        self.accessories = self.items(look["accessory"], self.hair)
        self.clothes = self.items(look["clothes"], self.trim)
        self.wear = self.items(look["wear"], self.trim)

    def paint(self, word):
        word = word.removeprefix("#")
        return word and {"main": self.main, "trim": self.trim}.get(word, f"#{word}")

    def item(self, word, usual_colour):
        name, _, colour = word.partition("#")
        return Item(name, self.paint(colour) or usual_colour)

    def items(self, cell, usual_colour):
        return [self.item(word, usual_colour) for word in cell.split()]

    def draw(self, pose):
        """The SVG of the figure, with its origin on the ground between the feet."""
        return Drawing(self, pose).svg()

    def style(self):
        paints = {"skin": self.skin, "hair": self.hair, "main": self.main, "trim": self.trim}
        paints["motif"] = self.pattern.colour
        rules = ""
        for name, colour in paints.items():
            for suffix, tone in (("", colour), ("-d", shade(colour)), ("-l", shine(colour))):
                rules += f".{name}{suffix}{{fill:{tone}}}.{name}{suffix}-line{{stroke:{tone}}}"
        return f"<style>{rules}</style>"


class Drawing:
    """A doll in one pose."""

    def __init__(self, doll, pose):
        self.doll, self.pose, self.build = doll, pose, doll.build
        self.flags = pose["flags"].split()
        self.lean = self.number("lean") + self.build.stoop
        self.eyes, self.mouth = (pose["face"].split() or ["own", "own"])[:2]
        self.props = {side: self.prop_in_hand(side) for side in ("near", "far")}
        self.legs = {side: self.leg_bones(side) for side in ("near", "far")}

    def number(self, column):
        return float(self.pose[column] or 0)

    def words(self, column):
        """The angles and the other words of a limb's cell."""
        words = self.pose[column].split()
        angles = [float(word) for word in words if re.fullmatch(r"-?\d+", word)]
        return angles, words[len(angles) :]

    def svg(self):
        lift = self.highest_point() if "hanging" in self.flags else self.lowest_point() + self.number("air")
        mirror = " scale(-1 1)" if "mirror" in self.flags else ""
        stance = f"translate({self.number('x'):g} {-lift:.1f}){mirror}"
        figure = f'<g filter="url(#contour)">{group(stance, self.figure())}</g>'
        if "white" in self.flags:
            figure = f'<g filter="url(#bleach)">{figure}</g>'
        ground = "" if "floating" in self.flags else self.use("ground", transform=f"scale({self.shadow_size():.2f} 1)")
        effects = self.pose["effects"].split()
        behind = self.effects([f"{name}-back" for name in effects if self.doll.scope.has(f"{name}-back")], stance)
        before = self.effects([name for name in effects if self.doll.scope.has(name) or not behind], stance)
        return self.doll.style() + ground + behind + figure + before

    def figure(self):
        return (
            self.on_head(self.layers(self.doll.accessories + self.doll.hairdo, "-back") if "rear" not in self.flags else "")
            + self.on_body(self.layers(self.doll.wear, "-back") if "rear" not in self.flags else "")
            + ("" if "far-over" in self.flags else self.arm("far"))
            + self.leg("far")
            + self.leg("near")
            + self.skirt()
            + self.trunk()
            + (self.arm("near") if "near-under" in self.flags else "")
            + self.on_head(self.head())
            + (self.arm("far") if "far-over" in self.flags else "")
            + ("" if "near-under" in self.flags else self.arm("near"))
        )

    def effects(self, names, stance):
        """The name of an effect tells what it moves with: the head, the trunk, a foot or else the ground."""
        foot = self.legs["far"].end
        anchors = {
            "head": lambda use: group(stance, self.on_head(use)),
            "body": lambda use: group(stance, self.on_trunk(use)),
            "foot": lambda use: group(stance, placed(foot, 0, use)),
        }
        return "".join(anchors.get(name.split("-")[0], str)(self.use(name)) for name in names)

    def shadow_size(self):
        return (0.75 + self.build.width * 0.22) * (0.65 if self.number("air") > 12 else 1)

    def highest_point(self):
        """Where the top of the hair or hat is, counted downwards from the hip."""
        return self.trunk_point(*NECK)[1] - NECK_TO_HEAD - float(self.doll.look["crown"])

    def lowest_point(self):
        """How far below the hip the figure touches the ground, be it with a foot, a knee or the seat."""
        lows = [9 * self.build.width]
        for leg in self.legs.values():
            lows += [leg.end[1] + ANKLE_HEIGHT, leg.joint[1] + leg.radii[1] + 1]
        return max(lows)

    # Parts

    def use(self, name, colour=None, transform=None):
        paint = f' fill="{colour}" color="{shade(colour)}"' if colour else ""
        return f'<use href="#{name}"{paint}' + (f' transform="{transform}"/>' if transform else "/>")

    def layers(self, items, suffix=""):
        """Some parts, each as the pose sees it."""
        has, drawn = self.doll.scope.has, []
        for name, own_colour in items:
            if suffix or "rear" in self.flags:
                name += suffix or "-rear"
                if not has(name):
                    continue
            elif "struck" in self.flags and has(f"{name}-struck"):
                name += "-struck"
            elif not has(name) and has(f"{name}-back"):
                continue
            drawn.append(self.use(name, own_colour))
        return "".join(drawn)

    def cloth(self, path, colour, shading="", patterned=False):
        pattern = self.doll.pattern.name
        return (
            f'<path class="edge" d="{path}" fill="{colour}"/>'
            + (f'<path d="{shading}" fill="{shade(colour)}"/>' if shading else "")
            + (f'<path d="{path}" fill="url(#{pattern})"/>' if pattern and patterned else "")
        )

    def sheath(self, limb, side, colour, **extent):
        """Skin or cloth along a limb. The far one lies wholly in shade."""
        patterned = colour == self.doll.main
        if side == "far":
            return self.cloth(limb.path(**extent), shade(colour), patterned=patterned)
        return self.cloth(limb.path(**extent), colour, limb.path(**extent, front=-0.45), patterned)

    # Spaces, all of which start from the hip

    def on_trunk(self, content):
        return group(f"rotate({self.lean:g}) scale(1 {self.build.height:g}) translate(0 {-HIP[1]})", content)

    def on_body(self, content):
        return self.on_trunk(group(f"scale({self.build.width:g} 1)", content))

    def trunk_point(self, x, y):
        spine = step((0, 0), 180 - self.lean, (HIP[1] - y) * self.build.height)
        return step(spine, 90 - self.lean, x)

    def on_head(self, content):
        tilt = self.lean - self.build.stoop * 1.2 + self.number("tilt") + float(self.doll.look["tilt"] or 0)
        neck = self.trunk_point(NECK[0] + self.build.stoop / 4, NECK[1])
        return placed(neck, -tilt, group(f"translate(0 {-NECK_TO_HEAD})", content))

    # The body, piece by piece

    def head(self):
        doll, look = self.doll, self.doll.look
        face = self.use(f"face-{look['face']}", doll.skin)
        if "rear" in self.flags:
            return face + self.use("ears-rear", doll.skin) + self.layers(doll.hairdo + doll.accessories)
        eyes, brows = (look["eyes"], look["brows"]) if self.eyes == "own" else (self.eyes, self.eyes)
        mouth = look["mouth"] if self.mouth == "own" else self.mouth
        return (
            face
            + self.layers(doll.marks)
            + (self.use("flush") if "flushed" in self.flags else "")
            + self.use(f"eyes-{eyes}")
            + (self.use("lashes") if look.get("lashes") and eyes in ("angry", "sly", "happy", "wink") else "")
            + self.use(f"mouth-{mouth}")
            + self.use(f"nose-{look['nose']}")
            + self.layers(doll.hairdo)
            + self.use(f"brows-{brows}")
            + self.layers(doll.accessories)
        )

    def trunk(self):
        doll, body = self.doll, f"body-{self.build.body}"
        inside = f'<use href="#{body}" fill="url(#{doll.pattern.name})"/>' if doll.pattern.name else ""
        clothes = self.layers(doll.clothes) + self.use("body-shade")
        inside += group(f"scale({self.build.width:g} 1)", clothes)
        trunk = (
            f'<clipPath id="trunk"><use href="#{body}"/></clipPath><use href="#{body}" class="edge" fill="{doll.base}"/>'
            f'<g clip-path="url(#trunk)">{inside}</g>'
        )
        wear = self.layers(doll.wear)
        if "rear" in self.flags:
            wear = self.use("collar-rear") + wear
        return self.on_trunk(self.use("neck", doll.skin) + trunk) + self.on_body(wear)

    def prop_in_hand(self, side):
        """What a hand holds and at which angle, as the pose's `prop@angle` or else the person's habit has it."""
        own = self.doll.prop
        for word in self.words(f"{side} arm")[1]:
            name, marked, angle = word.partition("@")
            if marked and name != "own":
                return name, float(angle)
            if marked and own.startswith("hold-"):
                return own, float(angle)
        if "own-prop" in self.flags and own.startswith("carry-" if side == "near" else "hold-"):
            return own, None
        return None, None

    def arm(self, side):
        doll, build = self.doll, self.build
        angles, words = self.words(f"{side} arm")
        if not angles:
            return ""
        prop, prop_angle = self.props[side]
        if prop and prop_angle is None:
            if side == "far":  # What is held up stays up, and only sways with the step.
                angles, words = [34 + angles[0] * 0.2, 98 + angles[1] * 0.15], []
            prop_angle = angles[0] * 0.4 if side == "near" else -angles[0] * 0.5 + 8
        root = self.trunk_point(1 + build.shoulders * (1 if side == "far" else -1), SHOULDER_Y)
        radii = [radius * build.thickness for radius in (5, 4.2, 3.3)]
        arm = Limb(root, angles, build.arm, radii)
        cut = SLEEVES[doll.sleeves.name]

        bare = self.sheath(arm, side, doll.skin) if cut.length < 0.9 else ""
        if doll.gloves != doll.skin and cut.length < 0.9:
            bare += self.sheath(arm, side, doll.gloves, start=0.62, ease=0.6)
        hand_name = next((word for word in words if "@" not in word), "fist")
        size = f"scale({0.45 + build.thickness * 0.55:.2f})"
        hand = placed(arm.end, angles[1], self.use(f"hand-{hand_name}", doll.gloves, size))
        held = placed(step(arm.end, angles[1], 5), prop_angle, self.use(prop)) if prop else ""
        return bare + held + hand + self.sleeve(arm, side, cut)

    def sleeve(self, arm, side, cut):
        name, colour = self.doll.sleeves
        if not cut.length:
            return ""
        sleeve = self.sheath(arm, side, colour, stop=cut.length, ease=0.7, flare=cut.flare)
        if name == "kimono":
            ends = [arm.point(0.3), arm.point(cut.length)]
            lowest = max(y for _, y in ends)
            drape = convex_hull(ends + [(x + dx, lowest + 19) for (x, _), dx in zip(ends, (-4, 3))])
            shown = shade(colour) if side == "far" else colour
            sleeve = self.cloth(rounded(drape, 6), shown, patterned=colour == self.doll.main) + sleeve
        if self.doll.cuffs:
            band = {"start": cut.length - 0.09, "stop": cut.length, "ease": 0.7 + cut.flare}
            sleeve += self.cloth(arm.path(**band), self.doll.cuffs)
        return sleeve

    def leg_bones(self, side):
        angles, _ = self.words(f"{side} leg")
        if self.doll.skirt.name and "walking" in self.flags:
            angles = [angle * SKIRTS[self.doll.skirt.name].stride for angle in angles]
        root = (4.4 * self.build.width * (1 if side == "far" else -1), 0)
        girth = self.build.thickness ** 0.85
        return Limb(root, (angles + [0])[:3], self.build.leg, [radius * girth for radius in (7.4, 5.3, 3.6)])

    def leg(self, side):
        doll, leg = self.doll, self.legs[side]
        cut = TROUSERS[doll.trousers.name]
        bare = self.sheath(leg, side, doll.skin) if cut.length < 1 else ""
        shoe_colour = doll.shoes.colour
        size = f"scale({0.55 + self.build.thickness * 0.42:.2f} 1)"
        shoe = placed(leg.end, leg.angles[2], self.use(f"shoe-{doll.shoes.name}", shoe_colour, size))
        trousers = ""
        if cut.length:
            trousers = self.sheath(leg, side, doll.trousers.colour, stop=cut.length, ease=0.3, flare=cut.flare)
        if doll.shoes.name not in BOOT_SHAFTS:
            return bare + shoe + trousers
        shaft = leg.path(start=BOOT_SHAFTS[doll.shoes.name], stop=1.02, ease=2.2, flare=-0.8)
        return bare + trousers + shoe + self.cloth(shaft, shoe_colour)

    def skirt(self):
        """A skirt is whatever shape encloses the waist and both legs down to its hem."""
        name, colour = self.doll.skirt
        if not name:
            return ""
        cut, half = SKIRTS[name], 13.5 * self.build.width
        waist = [self.trunk_point(x * half, y) for x, y in ((-0.8, -62), (0.8, -62), (-1.05, -52), (1.05, -52))]
        hems, knees = [], []
        for leg in self.legs.values():
            for turn in (-90, 90):
                reach = leg.radius(cut.length) + cut.flare + 1
                hems.append(step(leg.point(cut.length), leg.angle(cut.length) * 0.6 + turn, reach))
                if cut.length > 0.5:
                    knees.append(step(leg.joint, leg.angles[0] + turn * 0.8, leg.radii[1] + 2.5))
        outline = convex_hull(waist + hems + knees)
        hem = [point for point in outline if point in hems]
        back, front = min(hem), max(hem)
        sag = (between(back, front, 0.5)[0], max(y for _, y in hem) + 2)
        path = rounded(convex_hull(outline + [sag]), 7)

        def along_hem(share):
            return between(back, sag, share * 2) if share < 0.5 else between(sag, front, share * 2 - 1)

        folds = {"pleated": (0.2, 0.4, 0.6, 0.8), "kimono": (0.75,), "coat": (0.72,), "tails": (0.72,), "pencil": ()}
        inside = f'<path d="{polygon([waist[0], (-half * 0.4, -8), along_hem(0.2), step(back, -20, 30), (-60, 0)])}"'
        inside += f' fill="{shade(colour)}"/>'
        if self.doll.pattern.name and colour == self.doll.main:
            inside += f'<path d="{path}" fill="url(#{self.doll.pattern.name})"/>'
        for share in folds.get(name, (0.42, 0.72)):
            top = between(waist[0], waist[1], share)
            start = between(top, along_hem(share), 0 if name in folds else 0.45)
            inside += f'<path class="fold" d="M{xy(start)}L{xy(between(top, along_hem(share), 1.2))}"/>'
        frill = ""
        if name == "frilled":
            frill = "".join(placed(along_hem(n / 8), 0, self.use("frill")) for n in (0.4, 1.4, 2.4, 3.5, 4.5, 5.6, 6.6, 7.6))
        return (
            f'{frill}<clipPath id="skirt"><path d="{path}"/></clipPath>{self.cloth(path, colour)}'
            f'<g clip-path="url(#skirt)">{inside}</g>'
        )
