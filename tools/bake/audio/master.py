"""The last steps of every sound: room, loop, level, lead-in and encoding."""

from contextlib import contextmanager
from dataclasses import dataclass
from pathlib import Path

import numpy as np
from jobs import BakeError, run_tool

from . import dsp

# As heard, that is, after the volume that the game plays the sound with.
MUSIC_LUFS = -22
EFFECT_LUFS = -15
HEARD_CEILING = 0.66
# Of the file itself. Vorbis overshoots a little.
FILE_CEILING = 0.86


@dataclass
class Sound:
    """A mix, and what its source declares about it."""

    source: Path
    music: bool
    mix: np.ndarray = None
    offset: float = 0  # Milliseconds of lead-in.
    volume: float = 1
    level: float = 0  # Decibels above or below others of its kind.
    room: float = 0.12  # How much echo is added.
    tail: float = 0.6  # Seconds that the echo lasts.
    loop: float = 0  # Seconds after which it repeats, if it does.

    SETTINGS = ("offset", "volume", "level", "room", "tail", "loop")

    def declare(self, name, text):
        if name not in self.SETTINGS:
            raise ValueError(f'unknown setting "{name}"')
        value = float(text)
        if (value < 0 and name != "level") or (value == 0 and name in ("volume", "tail")):
            raise ValueError(f"{name} cannot be {text}")
        setattr(self, name, value)

    def measure(self, signal):
        """How loud the signal is in the game, in LUFS."""
        return (dsp.loudness if self.music else dsp.peak_loudness)(signal * self.volume)


@contextmanager
def blame(source, line=None):
    """Reports a bad value as a fault of that place in the source."""
    try:
        yield
    except (ValueError, ZeroDivisionError) as fault:
        raise BakeError(source, str(fault), line) from None


def read_options(words, known):
    """Turns NAME=VALUE words into a dictionary."""
    options = dict(word.partition("=")[::2] for word in words)
    for name in options.keys() - set(known):
        raise ValueError(f'unknown option "{name}"')
    return options


def in_room(sound):
    """The mix with its echo, which a loop carries round to its beginning."""
    length = dsp.samples(sound.loop) or sound.mix.shape[1] + dsp.samples(sound.tail)
    result = np.zeros((2, length), np.float32)
    dsp.add(result, sound.mix, 0)
    if sound.room:
        dsp.add(result, dsp.reverberation(sound.mix, sound.tail) * sound.room, 0)
    if sound.loop:
        return result
    size = np.abs(result).max(axis=0)
    onset = np.argmax(size > size.max() * dsp.gain(-40))
    return dsp.trim_end(result[:, onset:], -46)


def levelled(sound, signal):
    target = (MUSIC_LUFS if sound.music else EFFECT_LUFS) + sound.level
    ceiling = min(FILE_CEILING, HEARD_CEILING / sound.volume)
    for _ in range(4):  # Limiting takes some loudness away again.
        missing = target - sound.measure(signal)
        signal = dsp.limit(signal * np.float32(dsp.gain(missing)), ceiling)
        if abs(missing) < 0.3:
            break
    return signal


def write(sound, path):
    if not np.abs(sound.mix).max(initial=0) > 1e-4:
        raise BakeError(sound.source, "the sound is silent")
    body = levelled(sound, in_room(sound))
    # A loop is led in by its own end, so that the encoder sees no edge where it starts again.
    lead_in = ((0, 0), (int(sound.offset * dsp.RATE / 1000), 0))
    whole = np.pad(body, lead_in, "wrap" if sound.loop else "constant")
    pcm = np.round(whole.T * 32767).astype("<i2").tobytes()
    run_tool(sound.source, ["oggenc", "-Q", "-r", "-R", dsp.RATE, "-q", 5, "-s", 1, "-o", path, "-"], input=pcm)
