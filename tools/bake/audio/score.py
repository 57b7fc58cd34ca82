"""Reads a score: an ABC tune in lettered parts, with %%play lines that say who plays what."""

import re
from dataclasses import dataclass, replace
from fractions import Fraction

from .master import Sound, blame, read_options
from .notation import Voice, key_signature
from .sampler import DRUMS, INSTRUMENTS

PATTERN_SIGNS = {"bass": "1356vn8", "chords": "Xxo", "arp": "12345678", "hits": "Xxo"}
WRITTEN_ROLES = ("tune", "harmony", "counter")
NUMBER_OPTIONS = ("pan", "octave", "low", "strum", "roll", "scoop", "vibrato", "echo")


@dataclass
class Player:
    """One %%play line."""

    line: int
    places: str  # Digits that count the parts of the form from 1, or "*".
    instrument: str
    level: float
    role: str
    pattern: list  # A string for each bar.
    bar: str  # "first" or "last" of a part, or "all".
    options: dict

    @classmethod
    def read(cls, line, text):
        if len(text.split()) < 4:
            raise ValueError("expected %%play PARTS INSTRUMENT DECIBELS ROLE")
        places, instrument, level, role, *rest = text.split()
        if instrument not in INSTRUMENTS and not (instrument in DRUMS and role == "hits"):
            raise ValueError(f'no instrument "{instrument}" can play {role}')
        pattern = []
        if role in PATTERN_SIGNS:
            step = f"[{PATTERN_SIGNS[role]}.-]"
            if not rest or not re.fullmatch(rf"{step}+(\|{step}+)*", rest[0]):
                raise ValueError(f"{role} needs a pattern of the signs {PATTERN_SIGNS[role]}.-")
            pattern = rest.pop(0).split("|")
        elif role not in WRITTEN_ROLES:
            raise ValueError(f'unknown role "{role}"')
        options = read_options(rest, NUMBER_OPTIONS + ("bar",))
        bar = options.pop("bar", "all")
        if bar not in ("first", "last", "all"):
            raise ValueError("bar is first or last")
        numbers = {name: float(value) for name, value in options.items()}
        return cls(line, places, instrument, float(level), role, pattern, bar, numbers)


@dataclass
class Section:
    """A part at its place in the form."""

    start: Fraction
    voices: dict

    @property
    def length(self):
        return self.voices["tune"].length

    def tones(self, voice):
        if voice not in self.voices:
            raise ValueError(f"a part that it plays in has no {voice}")
        return [replace(tone, start=self.start + tone.start) for tone in self.voices[voice].tones]


class Score:
    """A piece of music as written. Times are in the unit note length."""

    def __init__(self, source):
        self.sound = Sound(source, music=True, room=0.25, tail=1.4)
        self.players = []
        self.swing = 0.5  # The share of a pair of units that the first one takes.
        self.key = None
        self._header = {}
        self._parts = {}
        self._part = self._voice = None
        for number, line in enumerate(source.read_text("utf-8").splitlines(), 1):
            with blame(source, number):
                self._read_line(number, line.strip())
        with blame(source):
            self._lay_out()

    def seconds(self, time):
        pair, within = divmod(float(time), 2)
        swung = within * self.swing if within < 1 else self.swing + (within - 1) * (1 - self.swing)
        return (pair + swung) * 2 * self.unit_seconds

    def chord_at(self, time):
        return [chord for start, chord in self.chords if start <= time % self.length][-1]

    def next_change(self, time):
        return next((start for start, _ in self.chords if start > time), self.length)

    def sections_of(self, player):
        if player.places == "*":
            return self.sections
        if not all(place.isdigit() and 1 <= int(place) <= len(self.sections) for place in player.places):
            raise ValueError(f'the form has no parts "{player.places}"')
        return [self.sections[int(place) - 1] for place in player.places]

    def _read_line(self, number, line):
        if line.startswith("%%"):
            self._read_directive(number, *line[2:].partition(" ")[::2])
        elif re.match(r"[A-Z]:", line):
            self._read_field(line[0], line[2:].strip())
        elif line and not line.startswith("%"):
            if self._part is None:
                raise ValueError("notes come after K: and the P: of their part")
            self._part.setdefault(self._voice, Voice(self.key, self.bar)).read(line)

    def _read_directive(self, number, name, text):
        if name == "play":
            self.players.append(Player.read(number, text))
        elif name == "swing":
            self.swing = float(text)
        else:
            self.sound.declare(name, text)

    def _read_field(self, name, text):
        if name == "K":
            self._end_header()
            self.key = key_signature(text)
        elif self.key is None:
            self._header[name] = text
        elif name == "P":
            self._part, self._voice = self._parts.setdefault(text, {}), "tune"
        elif name == "V" and text == "counter":
            self._voice = text
        else:
            raise ValueError(f"{name}:{text} cannot stand here")

    def _end_header(self):
        if not all(self._header.get(name) for name in "MLQP"):
            raise ValueError("M:, L:, Q: and P: come before K:")
        unit = Fraction(self._header["L"])
        beat, per_minute = self._header["Q"].split("=")
        self.bar = Fraction(self._header["M"]) / unit
        self.unit_seconds = float(unit / Fraction(beat)) * 60 / float(per_minute)

    def _lay_out(self):
        if self.key is None:
            raise ValueError("the score has no K:")
        self.sections, self.chords, self.length = [], [], 0
        for letter in self._header["P"]:
            voices = self._parts.get(letter, {})
            if "tune" not in voices or len({voice.length for voice in voices.values()}) != 1:
                raise ValueError(f"part {letter} is missing, or its voices differ in length")
            self.sections.append(Section(self.length, voices))
            self.chords += [(self.length + start, chord) for start, chord in voices["tune"].chords]
            self.length += voices["tune"].length
        if not self.chords or self.chords[0][0] != 0:
            raise ValueError("the tune must begin with a chord symbol")
        self.sound.loop = self.seconds(self.length)
