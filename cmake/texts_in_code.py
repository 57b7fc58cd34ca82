#!/usr/bin/python3
"""Lists the string literals of C++ sources that hold more than ASCII: texts_in_code.py OUTPUT SOURCE...

Each line of the output is "FILE:LINE", a tab, and the literal's text as the program holds it, escapes decoded, with
control characters left out. Comments, character literals and numbers (with their ' separators) are passed over."""

import re
import sys
from pathlib import Path

ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "a": "\a", "b": "\b", "f": "\f", "v": "\v", "0": "\0"}
STRING_PREFIX = re.compile(r"(?:u8|u|U|L)?R?$")
NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|['0-9A-Za-z_.])*")
WORD = re.compile(r"[A-Za-z_][A-Za-z_0-9]*")


def decode_escapes(body):
    """The text of a literal's body; byte escapes are gathered and read as UTF-8, as the compiler would store them."""
    out, pending = [], bytearray()

    def flush():
        if pending:
            out.append(pending.decode("utf-8", errors="replace"))
            pending.clear()

    i = 0
    while i < len(body):
        if body[i] != "\\":
            flush()
            out.append(body[i])
            i += 1
            continue
        kind = body[i + 1]
        if kind == "x":
            digits = re.match(r"[0-9A-Fa-f]+", body[i + 2:]).group()
            pending.append(int(digits, 16) & 0xFF)
            i += 2 + len(digits)
        elif kind in "01234567":
            digits = re.match(r"[0-7]{1,3}", body[i + 1:]).group()
            pending.append(int(digits, 8) & 0xFF)
            i += 1 + len(digits)
        elif kind in "uU":
            width = 4 if kind == "u" else 8
            flush()
            out.append(chr(int(body[i + 2:i + 2 + width], 16)))
            i += 2 + width
        else:
            flush()
            out.append(ESCAPES.get(kind, kind))
            i += 2
    flush()
    return "".join(out)


def literals(source):
    """Each string literal of the source: the line where it begins, and its text."""
    i, line = 0, 1
    while i < len(source):
        c = source[i]
        start = i
        if source.startswith("//", i):
            i = source.find("\n", i)
            i = len(source) if i < 0 else i
        elif source.startswith("/*", i):
            i = source.index("*/", i) + 2
        elif c == "'":
            i += 1
            while source[i] != "'":
                i += 2 if source[i] == "\\" else 1
            i += 1
        elif number := NUMBER.match(source, i) if c.isdigit() or c == "." else None:
            i = number.end()
        elif word := WORD.match(source, i):
            i = word.end()
            if i < len(source) and source[i] in "\"'" and STRING_PREFIX.fullmatch(word.group()):
                if word.group().endswith("R"):
                    delimiter = source[i + 1:source.index("(", i)]
                    end = source.index(")" + delimiter + '"', i)
                    yield line, source[source.index("(", i) + 1:end]
                    i = end + len(delimiter) + 2
                else:
                    continue
        elif c == '"':
            i += 1
            while source[i] != '"':
                i += 2 if source[i] == "\\" else 1
            yield line, decode_escapes(source[start + 1:i])
            i += 1
        else:
            i += 1
        line += source.count("\n", start, i)


def main(output, sources):
    root = Path(__file__).resolve().parent.parent
    rows = []
    for name in sorted(Path(source).resolve() for source in sources):
        for line, text in literals(name.read_text(encoding="utf-8")):
            if not text.isascii():
                shown = "".join(character for character in text if character >= " ")
                rows.append(f"{name.relative_to(root)}:{line}\t{shown}\n")
    Path(output).write_text("".join(rows), encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2:])
