"""Bakes the women's photos from the paper doll in assets/cast/women/. It is described in docs/assets.md."""

import colorsys
import csv
from itertools import pairwise
from xml.sax.saxutils import escape

from jobs import BakeError
from svg import Scope, Sheet, picture_job

WIDTH, HEIGHT = 360, 440
BOX = (-WIDTH / 2, -HEIGHT / 2, WIDTH, HEIGHT)
DENSITY = 1.5
EYES_ABOVE_EDGE = 254

# Base, shade and light.
SKINS = {
    "pale": ("#FDE6DA", "#E9B9B4", "#FFF6F0"),
    "ivory": ("#FFE5D2", "#F0B5A6", "#FFF6EC"),
    "fair": ("#FBDCC4", "#EBB09F", "#FFF0E2"),
    "sallow": ("#EEDDBE", "#CDB096", "#FBF0DA"),
    "flushed": ("#FFC4B4", "#F0938C", "#FFE2D6"),
    "tan": ("#F7C294", "#E39670", "#FFDFBC"),
    "bronze": ("#DE9E6C", "#BF7650", "#F5C596"),
}
FILTER_SKIN = ("#FFF1EA", "#FFD0D2", "#FFFFFF")
BROWN_IRIS = ("#8A5638", "#4B2A28", "#D09A5E")
LIPS = ("#EC7F7C", "#CF5560", "#FFC0B4")
RED_LIPS = ("#E22B4E", "#AE1A42", "#FF9AA6")
FILTER_LIPS = ("#FF6F9C", "#E83E78", "#FFFFFF")
SHOULDERS = {"slim": 0.94, "average": 1.04, "stout": 1.28, "strong": 1.34}
FILTER_SHOULDERS = 0.8

# The retouching app's presets. The lists' lengths share no factor, so the mixture repeats only after sixty women.
FILTER_EYES = ("doe", "merry", "cat")
FILTER_IRISES = (
    ("#22B3C3", "#1D4380", "#B5FFF0"),
    ("#E58A2A", "#7A3420", "#FFE885"),
    ("#8E55D8", "#3D2178", "#F3B8FF"),
    ("#F0609C", "#8A2058", "#FFD0E4"),
)
FILTER_WASHES = ("rose", "soda", "dusk", "mint", "peach")
OPEN_MOUTHS = {"buck", "laugh", "grin", "shout", "teeth", "cackle", "sing", "toothless", "snarl"}

# How far the wall is dragged inward at each height, when the jaw is slimmed.
WALL_DRAG = ((0, 0), (150, 0), (180, 6), (210, 22), (240, 38), (260, 42), (280, 37), (305, 20), (330, 6), (360, 0), (440, 0))


def channels(colour):
    return [int(colour[i : i + 2], 16) / 255 for i in (1, 3, 5)]


def colour_text(rgb):
    return "#" + "".join(f"{round(255 * value):02X}" for value in rgb)


def mix(colour, other, amount):
    return colour_text(a + (b - a) * amount for a, b in zip(channels(colour), channels(other)))


def brighten(colour, amount, saturation=0.0):
    hue, light, own_saturation = colorsys.rgb_to_hls(*channels(colour))
    return colour_text(colorsys.hls_to_rgb(hue, light + (1 - light) * amount, min(1, own_saturation + saturation)))


def tones(colour):
    """A colour with its shade, which leans to plum rather than to black, and its light."""
    return colour, mix(colour, "#3A1840", 0.27), brighten(colour, 0.34, 0.04)


def paint_rules(name, base, shade, light):
    return (
        f".{name}{{fill:{base};color:{shade}}}.{name}-sh{{fill:{shade}}}.{name}-hi{{fill:{light}}}"
        f".{name}-line{{stroke:{light}}}.{name}-base-line{{stroke:{base}}}"
    )


def group(*layers, **attributes):
    words = "".join(f' {key.replace("_", "-")}="{value}"' for key, value in attributes.items())
    return f"<g{words}>{''.join(layers)}</g>"


def shaded(*layers):
    return group(*layers, filter="url(#cel)") if any(layers) else ""


class Photo:
    """One woman as she is, assembled from her line of the cast list."""

    contour = "contour"

    def __init__(self, scope, look, source, line):
        self.scope, self.look, self.source, self.line = scope, look, source, line
        self.face = f"face-{look['face']}"
        self.fringe = f"fringe-{look['hair']}"
        self.prop = f"prop-{look['prop']}"
        self.accessories = look["accessory"].split()
        self.shoulders = self.choose(SHOULDERS, "build")
        self.tilt = float(look["tilt"])

    def choose(self, table, column):
        if self.look[column] not in table:
            raise BakeError(self.source, f'{column} "{self.look[column]}" is none of {", ".join(table)}', self.line)
        return table[self.look[column]]

    def fact(self, part, key, default):
        """A data- attribute of a part."""
        return self.scope.by_id[part].attributes.get(f"data-{key}", default) if self.scope.has(part) else default

    def use(self, part, paint="", transform=""):
        return f'<use href="#{part}" class="{paint}"' + (f' transform="{transform}"/>' if transform else "/>")

    def optional(self, part, paint=""):
        return self.use(part, paint) if self.scope.has(part) else ""

    def paints(self):
        return {
            "skin": self.choose(SKINS, "skin"),
            "hair": tones(self.look["hair_colour"]),
            "cloth": tones(self.look["colour"]),
            "trim": tones(self.look["trim"]),
            "iris": BROWN_IRIS,
            "lip": RED_LIPS if "rouge" in self.look["marks"] else LIPS,
        }

    def svg(self):
        style = "".join(paint_rules(name, *paint) for name, paint in self.paints().items())
        card = group(self.backdrop(), self.doll(), self.effects(), transform=f"translate({BOX[0]} {BOX[1]})")
        return f"<style>{style}</style>{card}"

    def backdrop(self):
        return self.use(f"backdrop-{self.look['backdrop']}")

    def effects(self):
        return ""

    def placed(self, *layers):
        """Stands the doll on the card's lower edge, a step away from her prop."""
        zoom = float(self.look["zoom"])
        x = WIDTH / 2 + (14 if self.grip()[0] < 0 else -14)
        return group(*layers, transform=f"translate({x} {HEIGHT - EYES_ABOVE_EDGE * zoom:g}) scale({zoom})")

    def tilted(self, *layers):
        return group(*layers, transform=f"rotate({self.tilt:g} 0 90)")

    def doll(self):
        hair = self.look["hair"]
        body = group(
            self.use("neck", "skin"), self.use(f"outfit-{self.look['outfit']}", "cloth"), transform=f"scale({self.shoulders} 1)"
        )
        layers = self.placed(
            self.tilted(*(self.optional(f"behind-{name}", "trim") for name in self.accessories)),
            self.tilted(shaded(self.optional(f"back-{hair}", "hair"))),
            body,
            self.tilted(self.optional(f"tail-{hair}", "hair"), self.head()),
            self.held_prop(),
        )
        return group(layers, filter=f"url(#{self.contour})")

    def head(self):
        jaw = group(
            self.use(self.face, "skin-sh"),
            self.use(self.face, "skin", "translate(-11 -5)"),
            self.use(self.fringe, "skin-sh", "translate(3 9)"),
            group(self.marks(), transform="translate(4)"),
            *(self.optional(f"under-{name}", "cloth") for name in self.accessories),
            clip_path="url(#in-face)",
        )
        return "".join(
            [
                f'<clipPath id="in-face"><use href="#{self.face}"/></clipPath>',
                self.use("ears", "skin", f"scale({self.fact(self.face, 'ears', 1)} 1)"),
                jaw,
                self.use(self.face, "l w3"),
                self.features(),
                *(self.worn(name) for name in self.accessories),
            ]
        )

    def marks(self):
        return "".join(self.use(f"marks-{name}") for name in self.look["marks"].split())

    def features(self):
        return "".join(
            [
                self.use(f"mouth-{self.look['mouth']}", "lip", f"translate(4 {self.fact(self.face, 'mouth', 0)})"),
                self.use(f"nose-{self.look['nose']}", "skin", "translate(4)"),
                self.use(f"eyes-{self.look['eyes']}", "iris", "translate(4)"),
                self.front_hair(),
                self.use(f"brows-{self.look['brows']}", "hair", "translate(4)"),
            ]
        )

    def front_hair(self):
        hair = self.look["hair"]
        top = self.optional(f"top-{hair}", "hair")
        if self.fact(self.fringe, "outline", "yes") == "no":
            return self.use(self.fringe, "hair") + top
        # A clip path takes shapes only, so a borrowed fringe is followed to its owner.
        shape = self.scope.by_id[self.fringe].attributes.get("href", f"#{self.fringe}") if self.scope.has(self.fringe) else ""
        strands = group(self.optional(f"strands-{hair}", "hair"), clip_path="url(#in-fringe)")
        return "".join(
            [
                f'<clipPath id="in-fringe"><use href="{shape}"/></clipPath>',
                shaded(self.use(self.fringe, "hair"), strands),
                self.use(self.fringe, "l w3"),
                top,
            ]
        )

    def worn(self, name):
        if self.scope.has(f"behind-{name}") or self.scope.has(f"under-{name}"):
            return self.optional(f"wear-{name}", "trim")
        return self.use(f"wear-{name}", "trim")

    def grip(self):
        """Where the prop is held: x, y, angle and scale."""
        return [float(number) for number in self.fact(self.prop, "at", "0 0 0 1").split()]

    def held_prop(self):
        x, y, angle, scale = self.grip()
        hand = self.fact(self.prop, "hand", "fist")
        arm = "" if hand == "none" else group(self.use(f"hand-{hand}", "skin"), self.use("sleeve", self.sleeve_paint()))
        return group(
            shaded(self.use(self.prop)),
            self.prop_makeup(),
            group(arm, transform="scale(-1 1)" if x < 0 else "scale(1)"),
            transform=f"translate({x:g} {y:g}) rotate({angle:g}) scale({scale:g})",
        )

    def sleeve_paint(self):
        return self.fact(f"outfit-{self.look['outfit']}", "sleeve", "cloth")

    def prop_makeup(self):
        return ""


class RetouchedPhoto(Photo):
    """The same woman after the app has had its way with her, her prop and the wall behind her."""

    contour = "glamour"

    def __init__(self, scope, look, source, line):
        super().__init__(scope, look, source, line)
        self.face = "face-filter"
        self.shoulders = FILTER_SHOULDERS
        self.tilt = 6 if self.tilt <= 0 else -6

    def preset(self, choices):
        return choices[int(self.look["picture"]) % len(choices)]

    def use(self, part, paint="", transform=""):
        return super().use(f"{part}-filter" if self.scope.has(f"{part}-filter") else part, paint, transform)

    def paints(self):
        return super().paints() | {
            "skin": FILTER_SKIN,
            "hair": tones(brighten(self.look["hair_colour"], 0.2, 0.16)),
            "cloth": tones(brighten(self.look["colour"], 0.2, 0.15)),
            "iris": self.preset(FILTER_IRISES),
            "lip": FILTER_LIPS,
        }

    def backdrop(self):
        wall = super().backdrop()
        # Mirror images on both sides give the drag something to pull into the picture.
        wide_wall = group(
            group(wall, transform="translate(1) scale(-1 1)"), group(wall, transform=f"translate({2 * WIDTH - 1}) scale(-1 1)"), wall, id="wall"
        )
        bands = [self.dragged_band(upper, lower, side) for upper, lower in pairwise(WALL_DRAG) for side in (1, -1)]
        wash = f'<rect width="{WIDTH}" height="{HEIGHT}" fill="url(#pastel-{self.preset(FILTER_WASHES)})" opacity=".7"/>'
        return f"<defs>{wide_wall}</defs>{''.join(bands)}{wash}{self.use('bokeh')}"

    @staticmethod
    def dragged_band(upper, lower, side):
        """The left (side 1) or right (side -1) half of the wall between two heights, sheared inward."""
        (top, top_drag), (bottom, bottom_drag) = upper, lower
        shear = side * (bottom_drag - top_drag) / (bottom - top)
        window = (0 if side == 1 else WIDTH / 2, top, WIDTH / 2, bottom - top + 2)
        return (
            '<svg x="{0:g}" y="{1}" width="{2:g}" height="{3}" viewBox="{0:g} {1} {2:g} {3}">'.format(*window)
            + f'<use href="#wall" transform="matrix(1 0 {shear:g} 1 {side * top_drag - shear * top:g} 0)"/></svg>'
        )

    def marks(self):
        return self.use("marks-filter")

    def features(self):
        return "".join(
            [
                self.use("mouth-gloss-smile" if self.look["mouth"] in OPEN_MOUTHS else "mouth-gloss", "lip", "translate(4)"),
                self.use("nose-filter", "skin", "translate(4)"),
                self.front_hair(),
                self.use(f"eyes-filter-{self.preset(FILTER_EYES)}", "iris", "translate(3)"),
                self.use("brows-filter", "hair", "translate(4)"),
            ]
        )

    def prop_makeup(self):
        """The app finds a face on anything."""
        x, y, scale, *count = self.fact(self.prop, "face", "0 0 0").split()
        makeup = "makeup-profile" if count == ["1"] else "makeup"
        return self.use(makeup, "iris", f"translate({x} {y}) scale({scale})") if float(scale) else ""

    def effects(self):
        sticker = self.placed(self.tilted(self.use(f"sticker-{self.look['sticker']}")))
        words = escape(self.look["caption"])
        size = min(32, 290 // len(words))
        lettering = f'<text class="sign" font-size="{size}" stroke-linejoin="round" {{}}>{words}</text>'
        caption = group(
            lettering.format('stroke="#fff" stroke-width="12"'),
            lettering.format('fill="#F73C7E"'),
            transform=f"translate({WIDTH / 2} {HEIGHT - 26}) rotate({-self.tilt / 2:g})",
        )
        return sticker + self.use("glitter") + caption


class StockPhoto(Photo):
    """Somebody else altogether, with the picture agency's watermark still on her."""

    LOOK = {
        "build": "slim",
        "skin": "ivory",
        "hair": "wavy",
        "hair_colour": "#D89858",
        "outfit": "blazer",
        "colour": "#F4F8FF",
        "trim": "#8CC8F0",
        "accessory": "pearl-earrings",
        "prop": "rose",
        "face": "oval",
        "eyes": "gentle",
        "brows": "soft",
        "nose": "tiny",
        "mouth": "gloss-smile",
        "marks": "blush",
        "tilt": "7",
        "backdrop": "beach",
        "zoom": "1",
    }

    def effects(self):
        return self.use("watermark")


def jobs(assets):
    scope = Scope([Sheet(path) for path in sorted((assets / "cast" / "women").glob("*.svg"))])
    source = str(assets / "cast" / "women.csv")
    with open(source, encoding="utf-8", newline="") as file:
        for line, look in enumerate(csv.DictReader(file), 2):
            for number, kind in enumerate((Photo, RetouchedPhoto), 1):
                body = kind(scope, look, source, line).svg()
                yield picture_job(f"WomanReal_{look['picture']}_{number}", scope, body, BOX, source, line, DENSITY)
    yield picture_job("FakeImage", scope, StockPhoto(scope, StockPhoto.LOOK, source, None).svg(), BOX, source, density=DENSITY)
