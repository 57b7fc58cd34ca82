"""Records single notes from the sound font, so that they can be balanced, bent and mixed as plain signals."""

import os
import struct
import tempfile
from pathlib import Path
from typing import NamedTuple

import numpy as np
from jobs import BakeError, run_tool

from . import dsp

SOUND_FONT = Path("/usr/share/sounds/sf3/MuseScore_General_Lite.sf3")
# Any reset of the synthesiser would decode the piano and the drum kit, which takes a second.
SETUP = f"""set synth.dynamic-sample-loading 1
set synth.lock-memory 0
set synth.default-soundfont ""
set player.reset-synth 0
load {SOUND_FONT} 0
"""
RELEASE_MS = 900
GAP_MS = 50
VELOCITY = 100

# General MIDI programs counted from 0, plus 128 times the bank.
# fmt: off
INSTRUMENTS = {
    "piano": 0, "e-piano": 4, "fm-piano": 5, "harpsichord": 6, "clavinet": 7, "celesta": 8, "glockenspiel": 9,
    "music-box": 10, "vibes": 11, "marimba": 12, "xylophone": 13, "chimes": 14, "organ": 16, "jazz-organ": 17,
    "rock-organ": 18, "accordion": 21, "harmonica": 22, "nylon-guitar": 24, "steel-guitar": 25, "jazz-guitar": 26,
    "clean-guitar": 27, "muted-guitar": 28, "rock-guitar": 29, "upright-bass": 32, "finger-bass": 33, "pick-bass": 34,
    "fretless-bass": 35, "slap-bass": 36, "synth-bass": 38, "violin": 40, "cello": 42, "tremolo-strings": 44,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "orchestra-hit": 55, "trumpet": 56,
    "trombone": 57, "tuba": 58, "muted-trumpet": 59, "horn": 60, "brass": 61, "synth-brass": 62, "soprano-sax": 64,
    "alto-sax": 65, "tenor-sax": 66, "baritone-sax": 67, "oboe": 68, "bassoon": 70, "clarinet": 71, "piccolo": 72,
    "flute": 73, "recorder": 74, "pan-flute": 75, "shakuhachi": 77, "whistle": 78, "ocarina": 79, "square-lead": 80,
    "saw-lead": 81, "calliope": 82, "warm-pad": 89, "banjo": 105, "shamisen": 106, "koto": 107, "kalimba": 108,
    "fiddle": 110, "steel-drum": 114, "taiko": 116, "applause": 126, "ukulele": 8 * 128 + 24,
    "slide-guitar": 8 * 128 + 26,
}
# Kit and key.
DRUMS = {
    "kick": (0, 36), "rim": (0, 37), "snare": (0, 38), "clap": (0, 39), "low-tom": (0, 43), "high-tom": (0, 48),
    "hat": (0, 42), "pedal-hat": (0, 44), "open-hat": (0, 46), "crash": (0, 49), "ride": (0, 51), "china": (0, 52),
    "tambourine": (0, 54), "splash": (0, 55), "cowbell": (0, 56), "vibraslap": (0, 58), "bongo": (0, 60),
    "conga": (0, 63), "low-conga": (0, 64), "timbale": (0, 65), "agogo": (0, 67), "low-agogo": (0, 68),
    "guiro": (0, 73), "clave": (0, 75), "block": (0, 76), "low-block": (0, 77), "triangle-bell": (0, 81),
    "shaker": (0, 82), "sleigh-bells": (0, 83), "bell-tree": (0, 84), "castanets": (0, 85),
}
# fmt: on


class Note(NamedTuple):
    """One recording. A drum needs neither pitch nor length."""

    instrument: str
    pitch: int = 0
    seconds: float = 1.0


def midi_file(events):
    """A MIDI file of (milliseconds, message) in order of time."""
    track, now = bytearray(), 0
    for time, message in events:
        wait, now = time - now, time
        track += bytes([0x80 | wait >> 14, 0x80 | wait >> 7 & 0x7F, wait & 0x7F, *message])
    track += b"\x00\xff\x2f\x00"
    return struct.pack(">4sIHHH4sI", b"MThd", 6, 0, 1, 500, b"MTrk", len(track)) + track


def schedule(notes):
    """The events that play the notes one after another, and the stretch of time that each takes."""
    events, spans, now, selected = [], {}, GAP_MS, None
    for note in sorted(notes, key=lambda note: (note.instrument in DRUMS, note)):
        if note.instrument in DRUMS:
            channel, (preset, key) = 9, DRUMS[note.instrument]
        else:
            channel, preset, key = 0, INSTRUMENTS[note.instrument], note.pitch
        if selected != (channel, preset):  # Selecting a preset decodes its samples anew.
            selected = (channel, preset)
            events += [(now, (0xB0 | channel, 0, preset // 128)), (now, (0xC0 | channel, preset % 128))]
        release = now + round(note.seconds * 1000)
        end = release + RELEASE_MS
        events += [(now, (0x90 | channel, key, VELOCITY)), (release, (0x80 | channel, key, 0))]
        events.append((end, (0xB0 | channel, 120, 0)))  # All sound off.
        spans[note] = slice(dsp.samples(now / 1000), dsp.samples(end / 1000))
        now = end + GAP_MS
    return events, spans


def record(source, notes):
    """A mono signal for each of the notes."""
    if not notes:
        return {}
    if not SOUND_FONT.exists():
        raise BakeError(source, f"{SOUND_FONT} is not installed")
    events, spans = schedule(set(notes))
    with tempfile.TemporaryDirectory() as scratch:
        midi, raw, setup = (Path(scratch) / name for name in ("notes.mid", "notes.raw", "setup"))
        midi.write_bytes(midi_file(events))
        setup.write_text(SETUP)
        output = ["-r", dsp.RATE, "-T", "raw", "-O", "float", "-F", raw]
        command = ["fluidsynth", "-niq", "-f", setup, "-R", 0, "-C", 0, "-z", 4096, *output, midi]
        run_tool(source, command, env=os.environ | {"OMP_NUM_THREADS": "1"})  # The other cores bake other sounds.
        tape = np.memmap(raw, np.float32, "r").reshape(-1, 2)
        takes = {note: np.asarray(tape[span, 0] + tape[span, 1]) for note, span in spans.items()}
    for note, take in takes.items():
        if np.abs(take).max(initial=0) < 1e-4:
            raise BakeError(source, f"{note.instrument} is silent at MIDI pitch {note.pitch}")
    return {note: dsp.trim_end(dsp.fade_out(take, 0.4), -60) for note, take in takes.items()}
