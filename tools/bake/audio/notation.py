"""Reads the part of ABC notation that the scores use. Faults are raised as ValueError."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

LETTERS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
FIFTHS = "FCGDAEB"
MODES = {"": 0, "lyd": 1, "mix": -1, "dor": -2, "m": -3, "phr": -4}
SIGNS = {"^": 1, "#": 1, "=": 0, "": 0, "_": -1, "b": -1}
# fmt: off
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "5": (0, 7), "6": (0, 4, 7, 9), "m6": (0, 3, 7, 9), "7": (0, 4, 7, 10),
    "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "9": (0, 4, 7, 10, 14), "m9": (0, 3, 7, 10, 14),
    "maj9": (0, 4, 7, 11, 14), "7b9": (0, 4, 7, 10, 13), "m7b5": (0, 3, 6, 10), "dim7": (0, 3, 6, 9),
    "aug": (0, 4, 8), "sus2": (0, 2, 7), "sus4": (0, 5, 7), "7sus4": (0, 5, 7, 10),
}
# fmt: on

PITCH = r"([_=^]?)([A-Ga-g])([,']*)"
TOKEN = re.compile(
    r"""\s+|(?P<bar>\|\]?)|"(?P<chord>[^"]*)"|(?P<triplet>\(3)|\{(?P<grace>[^}]+)\}"""
    r"""|(?P<short>\.?)(?P<note>z|[_=^]?[A-Ga-g][,']*|\[(?:[_=^]?[A-Ga-g][,']*)+\])"""
    r"""(?P<times>[1-9]\d*)?(?P<half>/?)(?P<tie>-?)"""
)


@dataclass
class Tone:
    """A written note. Times are in the unit note length."""

    start: Fraction
    length: Fraction
    pitch: int
    short: bool = False
    grace: bool = False


@dataclass
class Chord:
    """A chord symbol, as pitch classes."""

    root: int
    intervals: tuple
    bass: int

    @classmethod
    def named(cls, symbol):
        match = re.fullmatch(r"([A-G])([#b]?)([^/]*)(?:/([A-G])([#b]?))?", symbol)
        if not match or match[3] not in CHORDS:
            raise ValueError(f'unknown chord "{symbol}"')
        root = (LETTERS[match[1]] + SIGNS[match[2]]) % 12
        return cls(root, CHORDS[match[3]], (LETTERS[match[4]] + SIGNS[match[5]]) % 12 if match[4] else root)

    def classes(self):
        return [(self.root + interval) % 12 for interval in self.intervals]


def key_signature(name):
    """The semitones that a key adds to each letter."""
    match = re.fullmatch(r"([A-G])([#b]?)(\w*)", name)
    if not match or match[3] not in MODES:
        raise ValueError(f'unknown key "{name}"')
    sharps = FIFTHS.index(match[1]) - 1 + 7 * SIGNS[match[2]] + MODES[match[3]]
    return {letter: (sharps - place + 6) // 7 for place, letter in enumerate(FIFTHS)}


@dataclass
class Voice:
    """One line of music. Where `bar` is given, every bar must have that length."""

    key: dict
    bar: Fraction = None
    tones: list = field(default_factory=list)
    chords: list = field(default_factory=list)  # Of (start, Chord).
    length: Fraction = Fraction(0)

    def __post_init__(self):
        self._bar_start = 0
        self._accidentals = {}
        self._triplet_notes = 0
        self._tied = []

    def read(self, text):
        position = 0
        while position < len(text):
            token = TOKEN.match(text, position)
            if not token:
                raise ValueError(f'cannot read "{text[position : position + 12]}"')
            position = token.end()
            if token["bar"]:
                self._end_bar()
            elif token["chord"] is not None:
                self.chords.append((self.length, Chord.named(token["chord"])))
            elif token["triplet"]:
                self._triplet_notes = 3
            elif token["grace"]:
                self.tones += [Tone(self.length, 0, pitch, grace=True) for pitch in self._pitches(token["grace"])]
            elif token["note"]:
                self._add_note(token)
        if self.bar and self.length != self._bar_start:
            raise ValueError("the line does not end with a bar line")
        return self

    def _end_bar(self):
        found = self.length - self._bar_start
        if self.bar and found != self.bar:
            raise ValueError(f"bar {self._bar_start // self.bar + 1} of the part lasts {found}, not {self.bar}")
        self._bar_start = self.length
        self._accidentals = {}

    def _pitches(self, text):
        for sign, letter, marks in re.findall(PITCH, text):
            natural = 60 + LETTERS[letter.upper()] + 12 * (letter.islower() + marks.count("'") - marks.count(","))
            if sign:
                self._accidentals[natural] = SIGNS[sign]
            yield natural + self._accidentals.get(natural, self.key[letter.upper()])

    def _add_note(self, token):
        length = Fraction(int(token["times"] or 1), 2 if token["half"] else 1)
        if self._triplet_notes:
            self._triplet_notes -= 1
            length *= Fraction(2, 3)
        pitches = list(self._pitches(token["note"]))
        if self._tied:
            if pitches != [tone.pitch for tone in self._tied]:
                raise ValueError(f'a tie leads to a different note, "{token["note"]}"')
            tones = self._tied
            for tone in tones:
                tone.length += length
        else:
            tones = [Tone(self.length, length, pitch, bool(token["short"])) for pitch in pitches]
            self.tones += tones
        self._tied = tones if token["tie"] else []
        self.length += length
