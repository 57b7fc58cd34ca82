"""Plays a score: works out each player's notes from the tune and its chords, and mixes them."""

import re
from dataclasses import replace
from typing import NamedTuple

import numpy as np

from . import dsp, sampler
from .master import blame
from .notation import LETTERS, Tone
from .score import Score

LOWEST = {"bass": 33, "chords": 55, "arp": 55, "hits": 48}
ACCENTS = {"X": 1.4, "o": 0.5}
GRACE_SECONDS = 0.06
REFERENCE_LUFS = -30


class Stroke(NamedTuple):
    """A note as it is played."""

    seconds: float
    note: sampler.Note
    force: float


def above(low, pitch_class):
    return low + (pitch_class - low) % 12


def voicing(chord, low):
    """The chord within one octave. Keeping to one octave leads every voice by the shortest way."""
    classes = chord.classes()
    return sorted(above(low, pitch_class) for pitch_class in (classes[1:] if len(classes) > 4 else classes))


def bass_pitch(score, time, sign, low):
    chord = score.chord_at(time)
    bass = above(low, chord.bass)
    if sign == "n":
        return above(low, score.chord_at(score.next_change(time)).bass) - 1
    fifth = above(bass + 1, chord.classes()[:3][-1])
    third, sixth = above(bass, chord.classes()[1]), above(bass, chord.root + 9)
    return {"1": bass, "3": third, "5": fifth, "6": sixth, "8": bass + 12, "v": fifth - 12 * (fifth >= low + 7)}[sign]


def pattern_pitches(score, player, time, sign):
    low = int(player.options.get("low", LOWEST[player.role]))
    if player.role == "hits":
        return [low]
    if player.role == "bass":
        return [bass_pitch(score, time, sign, low)]
    pitches = voicing(score.chord_at(time), low)
    if player.role == "chords":
        return pitches
    octave, index = divmod(int(sign) - 1, len(pitches))
    return [pitches[index] + 12 * octave]


def pattern_steps(score, player, section):
    """Yields start, end and sign of each step. A step that is held into a new chord is struck again."""
    bars = range(section.length // score.bar)
    for bar in {"all": bars, "first": bars[:1], "last": bars[-1:]}[player.bar]:
        signs = player.pattern[bar % len(player.pattern)]
        for step in re.finditer(r"[^.-]-*", signs):
            start, end = (section.start + score.bar * bar + score.bar * place / len(signs) for place in step.span())
            while player.role != "hits" and score.next_change(start) < end:
                yield start, score.next_change(start), step[0][0]
                start = score.next_change(start)
            yield start, end, step[0][0]


def second_voice(score, tone):
    """A chord note under a note of the tune, or a third of the scale under a passing note."""
    classes = score.chord_at(tone.start).classes()
    if tone.pitch % 12 not in classes and tone.length <= 1:
        classes = [(LETTERS[letter] + shift) % 12 for letter, shift in score.key.items()]
    steps = next((steps for steps in (3, 4, 5, 8, 9, 7) if (tone.pitch - steps) % 12 in classes), 12)
    return replace(tone, pitch=tone.pitch - steps)


def tones_of(score, player, section):
    """Yields each tone with its force and with its place in a strum."""
    if player.pattern:
        for start, end, sign in pattern_steps(score, player, section):
            for place, pitch in enumerate(pattern_pitches(score, player, start, sign)):
                yield Tone(start, end - start, pitch), ACCENTS.get(sign, 1), place
        return
    for tone in section.tones("counter" if player.role == "counter" else "tune"):
        if player.role != "harmony":
            yield tone, 0.6 if tone.grace else 1 if tone.start % 2 == 0 or tone.length > 1 else 0.85, 0
        elif not tone.grace:
            yield second_voice(score, tone), 1, 0


def strokes_of(score, player):
    options = player.options
    for section in score.sections_of(player):
        for tone, force, place in tones_of(score, player, section):
            start = score.seconds(tone.start)
            seconds = (score.seconds(tone.start + tone.length) - start) * (0.45 if tone.short else 0.92)
            start += place * options.get("strum", 0)
            if tone.grace:
                start, seconds = start - GRACE_SECONDS, GRACE_SECONDS
            count = max(1, round(seconds * options.get("roll", 0)))
            note = sampler.Note(player.instrument)
            if player.instrument not in sampler.DRUMS:
                pitch = tone.pitch + 12 * int(options.get("octave", 0))
                note = sampler.Note(player.instrument, pitch, round(seconds / count, 2))
            for index in range(count):
                yield Stroke(start + index * seconds / count, note, force * (0.7 if index else 1))


def expressive(take, note, options):
    """Slides up into a long note and lets it waver, as a singer would."""
    if note.seconds < 0.3 or not options.keys() & {"scoop", "vibrato"}:
        return take
    time = np.arange(len(take)) / dsp.RATE
    waver = np.sin(2 * np.pi * 5.5 * time) * np.clip((time - 0.2) / 0.4, 0, 1)
    return dsp.bend(take, options.get("vibrato", 0) * waver - options.get("scoop", 0) * np.exp(-time / 0.06))


def track_of(score, player, strokes, takes):
    """One player's stereo track. Its level is measured, since the font's instruments differ widely."""
    random = np.random.default_rng(len(strokes))
    takes = {note: expressive(takes[note], note, player.options) for note in {stroke.note for stroke in strokes}}
    track = np.zeros(dsp.samples(score.sound.loop), np.float32)
    for stroke in strokes:
        force = stroke.force * random.uniform(0.9, 1.1)
        dsp.add(track, takes[stroke.note] * force, dsp.samples(stroke.seconds + random.uniform(0, 0.004)))
    track *= dsp.gain(REFERENCE_LUFS + player.level - dsp.loudness(track))
    position = player.options.get("pan", 0)
    stereo = dsp.pan(track, position)
    if "echo" in player.options:
        delay = dsp.samples(player.options["echo"] * score.unit_seconds)
        dsp.add(stereo, dsp.pan(track * 0.3, -0.7 if position >= 0 else 0.7), delay)
    return stereo


def perform(source):
    score = Score(source)
    parts = []
    for player in score.players:
        with blame(source, player.line):
            strokes = list(strokes_of(score, player))
            if not strokes or not all(0 <= stroke.note.pitch < 128 for stroke in strokes):
                raise ValueError(f"{player.instrument} is silent or out of range")
        parts.append((player, strokes))
    takes = sampler.record(source, [stroke.note for _, strokes in parts for stroke in strokes])
    score.sound.mix = np.zeros((2, dsp.samples(score.sound.loop)), np.float32)
    for player, strokes in parts:
        score.sound.mix += track_of(score, player, strokes, takes)
    return score.sound
