"""Composes self-contained SVG documents out of sheets and renders them.

librsvg draws nothing, and still succeeds, for whatever it cannot find. So a picture is handed to it
as one document that holds exactly the definitions it refers to, and a dangling reference is an error.
"""

import re
from dataclasses import dataclass
from xml.parsers import expat

from jobs import BakeError, Job, run_tool

REFERENCE = re.compile(r"""href=["']([^"']*)["']|url\(\s*["']?([^)"']*)""")
IDENTIFIER = re.compile(r"""\sid=["']([^"']+)["']""")
CSS_RULE = re.compile(r"([^{}]+)\{[^{}]*\}")
START_TAG = re.compile(rb"""<(?:[^>"']|"[^"]*"|'[^']*')*>""")
DEFAULT_DENSITY = 2


@dataclass
class Element:
    """An element of a sheet, kept as the text that its author wrote."""

    tag: str
    attributes: dict
    source: str
    line: int
    text: str = ""
    inner: str = ""


class Sheet:
    """An SVG source file: its styles, its definitions and its top-level elements."""

    def __init__(self, path):
        self.path = path
        self.css = ""
        self.definitions = []
        self.elements = []
        self._data = path.read_bytes()
        self._open = []
        self._parser = expat.ParserCreate()
        self._parser.StartElementHandler = self._start
        self._parser.EndElementHandler = self._end
        try:
            self._parser.Parse(self._data, True)
        except expat.ExpatError as error:
            raise BakeError(path, expat.ErrorString(error.code), error.lineno) from None

    def _start(self, tag, attributes):
        element = Element(tag, attributes, str(self.path), self._parser.CurrentLineNumber)
        self._open.append((element, self._parser.CurrentByteIndex))

    def _end(self, _tag):
        element, start = self._open.pop()
        in_defs = len(self._open) == 2 and self._open[1][0].tag == "defs"
        if len(self._open) != 1 and not in_defs:
            return
        end = START_TAG.match(self._data, start).end()
        if not self._data[start:end].endswith(b"/>"):
            closing = self._parser.CurrentByteIndex
            element.inner = self._data[end:closing].decode()
            end = self._data.index(b">", closing) + 1
        element.text = self._data[start:end].decode()
        if element.tag == "style":
            self.css += re.sub(r"/\*.*?\*/", "", element.inner, flags=re.S)
        elif in_defs:
            self.definitions.append(element)
        elif element.tag != "defs":
            self.elements.append(element)


class Scope:
    """The styles and definitions of some sheets together. A later sheet overrides an earlier one."""

    def __init__(self, sheets):
        self.rules = []
        self.by_id = {}
        for sheet in sheets:
            for rule in CSS_RULE.finditer(sheet.css):
                choices = [set(re.findall(r"\.([\w-]+)", selector)) for selector in rule[1].split(",")]
                self.rules.append((choices, rule[0].strip()))
            own = set()
            for definition in sheet.definitions:
                for name in IDENTIFIER.findall(definition.text):
                    if name in own:
                        raise BakeError(definition.source, f'the id "{name}" is defined twice', definition.line)
                    own.add(name)
                    self.by_id[name] = definition

    def has(self, name):
        return name in self.by_id

    def document(self, body, box, source, line=None):
        """The SVG text that shows `body` in the view box `box`, given as (x, y, width, height)."""
        needed = {}
        self._gather(body, needed, source, line)
        classes = set(" ".join(re.findall(r"""class=["']([^"']*)""", body + "".join(needed))).split())
        rules = [rule for choices, rule in self.rules if any(wanted <= classes for wanted in choices)]
        self._gather("".join(rules), needed, source, line)
        view = " ".join(f"{number:g}" for number in box)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="{view}" preserveAspectRatio="none">'
            f"<style>{''.join(rules)}</style><defs>{''.join(needed)}</defs>{body}</svg>"
        )

    def _gather(self, text, needed, source, line):
        if "var(" in text:
            raise BakeError(source, "var() is painted black; use a class or currentColor", line)
        local = set(IDENTIFIER.findall(text))
        for match in REFERENCE.finditer(text):
            target = match[1] or match[2] or ""
            if target[1:] in local:
                continue
            definition = self.by_id.get(target[1:]) if target.startswith("#") else None
            if definition is None:
                raise BakeError(source, f'"{target}" refers to nothing', line)
            if definition.text not in needed:
                needed[definition.text] = True
                self._gather(definition.text, needed, definition.source, definition.line)


def picture_job(name, scope, body, box, source, line=None, density=DEFAULT_DENSITY, uncut=False, **facts):
    """The job that renders `body` as the library picture `name`, with its origin at (0, 0).

    An `uncut` picture must keep clear of the edges of its box.
    """
    document = scope.document(body, box, source, line).encode()
    pixels = [round(length * density) for length in box[2:]]

    def make(path):
        from PIL import Image  # Slow to import, and an up-to-date bake never gets here.

        run_tool(source, ["rsvg-convert", "-w", pixels[0], "-h", pixels[1], "-o", path], input=document)
        with Image.open(path) as image:
            painted = image.convert("RGBA").getchannel("A").getbbox()
        if painted is None:
            raise BakeError(source, f'the picture "{name}" is blank', line)
        if uncut and any(side == edge for side, edge in zip(painted, (0, 0, *pixels))):
            raise BakeError(source, f'the picture "{name}" is cut off by the edge of its canvas', line)

    facts.update(zip(("x", "y", "width", "height"), (f"{number:g}" for number in box)))
    return Job(f"pictures/{name}.png", source, repr(pixels).encode() + document, make, facts)
