"""Renders an effect from a recipe: layers of oscillators, noise and recorded notes, each shaped and placed in time."""

import zlib

import numpy as np

from . import dsp, sampler
from .master import Sound, blame, read_options
from .notation import Voice, key_signature

# Multiples of the pitch at which a struck body rings.
BODIES = {"metal": (1, 1.51, 2.32, 2.76, 4.07, 5.4), "bell": (1, 1.004, 2.71, 5.1), "wood": (1, 2.57, 4.2)}
WAVES = ("sine", "saw", "square", "noise", *BODIES)
FORMANTS = {
    "a": (800, 1250, 2700),
    "i": (300, 2300, 3000),
    "u": (350, 1200, 2400),
    "e": (500, 1900, 2600),
    "o": (480, 820, 2600),
}
# How many numbers each option takes; None is a curve through any number of points.
# fmt: off
NUMBER_OPTIONS = {
    "pitch": None, "bend": None, "vibrato": 2, "low": None, "high": None, "band": None, "q": 1, "drive": 1,
    "shape": None, "decay": 1, "tremolo": 2, "repeat": 2, "scatter": 2, "hurry": 1, "rise": 1, "spread": 1,
    "swell": 1, "pan": 1,
}
# fmt: on
REFERENCE_LUFS = -20


class Layer:
    """One line of a recipe: START DECIBELS SOURCE SECONDS [OPTION=VALUE ...]."""

    def __init__(self, words):
        if len(words) < 4:
            raise ValueError("expected START DECIBELS SOURCE SECONDS")
        self.start, self.level, self.kind, self.seconds = float(words[0]), float(words[1]), words[2], float(words[3])
        if self.start < 0 or self.seconds <= 0:
            raise ValueError("a layer starts at 0 or later and lasts some time")
        self.random = np.random.default_rng(zlib.crc32(" ".join(words).encode()))
        texts = read_options(words[4:], [*NUMBER_OPTIONS, "notes", "vowel"])
        self.notes = self._read_notes(texts.pop("notes", ""))
        self.vowels = texts.pop("vowel", "")
        if set(self.vowels) - FORMANTS.keys():
            raise ValueError("the vowels are a, i, u, e and o")
        self.options = {name: [float(number) for number in text.split(",")] for name, text in texts.items()}
        for name, numbers in self.options.items():
            if NUMBER_OPTIONS[name] not in (None, len(numbers)):
                raise ValueError(f"{name} takes {NUMBER_OPTIONS[name]} number(s)")
            if name in ("pitch", "low", "high", "band", "decay", "repeat", "scatter") and min(numbers) <= 0:
                raise ValueError(f"{name} must be above 0")
        if self.kind in WAVES and self.kind != "noise" and "pitch" not in self.options:
            raise ValueError(f"{self.kind} needs a pitch")

    def strokes(self, takes):
        """Yields the start in seconds and the stereo signal of each time that the layer sounds."""
        signal = self._recorded(takes) if self.notes else self._wave()
        signal = self._shaped(self._coloured(signal))
        signal *= dsp.gain(REFERENCE_LUFS + self.level - dsp.peak_loudness(signal, 0.05))
        times = self._times()
        for time, progress in zip(times, np.linspace(0, 1, len(times))):
            semitones = self._number("rise") * progress + self._number("spread") * self.random.uniform(-1, 1)
            force, position = dsp.gain(self._number("swell") * progress), self._number("pan")
            if "scatter" in self.options:
                force, position = force * self.random.uniform(0.4, 1), self.random.uniform(-0.7, 0.7)
            yield self.start + time, dsp.pan(dsp.bend(signal, semitones) * force, position)

    def _number(self, name, default=0):
        return self.options.get(name, [default])[0]

    def _read_notes(self, text):
        """The recordings that the layer needs, each with its start."""
        if self.kind in WAVES:
            return []
        if self.kind in sampler.DRUMS:
            return [(0, sampler.Note(self.kind))]
        if self.kind not in sampler.INSTRUMENTS:
            raise ValueError(f'unknown source "{self.kind}"')
        notes = []
        for tone in Voice(key_signature("C")).read(text).tones:
            seconds = tone.length * self.seconds * (0.45 if tone.short else 0.92)
            notes.append((tone.start * self.seconds, sampler.Note(self.kind, tone.pitch, seconds)))
        if not notes:
            raise ValueError(f"{self.kind} needs notes")
        return notes

    def _semitones(self, count):
        rate, depth = self.options.get("vibrato", (0, 0))
        waver = depth * np.sin(2 * np.pi * rate * np.arange(count) / dsp.RATE)
        return dsp.curve(self.options.get("bend", [0]), count) + waver

    def _recorded(self, takes):
        signal = np.zeros(max(dsp.samples(start) + len(takes[note]) for start, note in self.notes))
        for start, note in self.notes:
            dsp.add(signal, takes[note], dsp.samples(start))
        if self.kind in sampler.DRUMS:
            signal = dsp.fade_out(signal[: dsp.samples(self.seconds)], self.seconds / 2)
        return dsp.bend(signal, self._semitones(len(signal)))

    def _wave(self):
        count = dsp.samples(self.seconds)
        if self.kind == "noise":
            return self.random.standard_normal(count)
        pitch = dsp.glide(self.options["pitch"], count) * 2 ** (self._semitones(count) / 12)
        phase = 2 * np.pi * np.cumsum(pitch) / dsp.RATE
        if self.kind in BODIES:
            damping = np.linspace(0, 1.2, count)
            partials = [(ratio, np.exp(-damping * (ratio - 1)) / ratio**0.5) for ratio in BODIES[self.kind]]
        else:
            harmonics = {"sine": [1], "saw": range(1, 80), "square": range(1, 80, 2)}[self.kind]
            partials = [(ratio, 1 / ratio) for ratio in harmonics]
        audible = (size * np.sin(ratio * phase) for ratio, size in partials if ratio * pitch.max() < 16000)
        return sum(audible, np.zeros(count))

    def _response(self, frequencies, count):
        def ratio(points):
            return frequencies / dsp.glide(points, count)[:, None]

        def resonance(points, q):
            return 1 / np.sqrt(1 + (q * (ratio(points) - 1 / ratio(points))) ** 2)

        response = 1
        if "low" in self.options:
            response *= 1 / np.sqrt(1 + ratio(self.options["low"]) ** 4)
        if "high" in self.options:
            response *= 1 / np.sqrt(1 + ratio(self.options["high"]) ** -4)
        if "band" in self.options:
            response *= resonance(self.options["band"], self._number("q", 2)) ** 2
        if self.vowels:
            response *= sum(resonance(points, 6) ** 2 for points in zip(*(FORMANTS[vowel] for vowel in self.vowels)))
        return response

    def _coloured(self, signal):
        if self.vowels or self.options.keys() & {"low", "high", "band"}:
            signal = dsp.filtered(signal, self._response)
        if "drive" in self.options:
            signal = np.tanh(signal * self._number("drive") / (np.abs(signal).max() + 1e-9))
        return signal

    def _shaped(self, signal):
        time = np.arange(len(signal)) / dsp.RATE
        rate, depth = self.options.get("tremolo", (0, 0))
        envelope = dsp.curve(self.options.get("shape", [1]), len(signal)) * np.minimum(time / 0.001, 1)
        envelope *= np.exp(-time / self._number("decay", np.inf)) * (1 - depth * np.sin(np.pi * rate * time) ** 2)
        return dsp.fade_out(signal * envelope, 0.004)

    def _times(self):
        if "scatter" in self.options:
            count, span = self.options["scatter"]
            return span * np.sort(self.random.random(int(count))) ** self._number("hurry", 1)
        count, step = self.options.get("repeat", (1, 0))
        return np.cumsum([0, *(step * self._number("hurry", 1) ** index for index in range(int(count) - 1))])


def perform(source):
    sound, layers = Sound(source, music=False), []
    for number, line in enumerate(source.read_text("utf-8").splitlines(), 1):
        words = line.partition("#")[0].split()
        with blame(source, number):
            if len(words) == 2:
                sound.declare(*words)
            elif words:
                layers.append(Layer(words))
    takes = sampler.record(source, [note for layer in layers for _, note in layer.notes])
    strokes = [(dsp.samples(start), signal) for layer in layers for start, signal in layer.strokes(takes)]
    sound.mix = np.zeros((2, max((start + signal.shape[1] for start, signal in strokes), default=0)))
    for start, signal in strokes:
        dsp.add(sound.mix, signal, start)
    return sound
