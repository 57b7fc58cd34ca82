"""Runs the baker on small sources. Start with: /usr/bin/python3 -m unittest discover -s tests/bake"""

import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

import numpy as np

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "tools" / "bake"))

import pictures
import sounds
from audio.notation import Voice, key_signature
from jobs import BakeError

RATE = 44100
SCORE = """M:4/4
L:1/8
Q:1/4=120
P:AA
%%offset 100
%%volume 0.5
%%play * flute 0 tune
K:G
P:A
"G" z4 B2d2 |
"""


def sheet(body):
    return f'<svg xmlns="http://www.w3.org/2000/svg">\n<svg id="dot" viewBox="0 0 8 8">\n{body}\n</svg>\n</svg>'


def bake(kind, name, text):
    """Bakes an assets folder that holds one source, and returns the bytes of the result."""
    with tempfile.TemporaryDirectory() as scratch:
        assets = Path(scratch)
        for file, content in {"pictures/kit/_shared.svg": "<svg/>", name: text}.items():
            (assets / file).parent.mkdir(parents=True, exist_ok=True)
            (assets / file).write_text(content)
        (job,) = kind.jobs(assets)
        result = assets / Path(job.output).name
        job.make(result)
        return result.read_bytes()


def left_channel(ogg):
    pcm = subprocess.run(["oggdec", "-Q", "-R", "-o", "-", "-"], input=ogg, capture_output=True, check=True).stdout
    return np.frombuffer(pcm, "<i2")[::2] / 32768


def decibels(signal):
    return 10 * np.log10(np.mean(signal**2) + 1e-12)


class FaultsAreNamed(unittest.TestCase):
    def expect(self, kind, name, cases):
        for text, message in cases:
            with self.subTest(message), self.assertRaisesRegex(BakeError, name + message):
                bake(kind, name, text)

    def test_in_a_sheet(self):
        cases = [
            (sheet('<use href="#gone"/>'), ':2: "#gone" refers to nothing'),
            (sheet('<circle cx="50" r="3"/>'), ':2: the picture "dot" is blank'),
            (sheet('<circle r="3" r="4"/>'), ":3: duplicate attribute"),
        ]
        self.expect(pictures, "pictures/dots.svg", cases)

    def test_in_a_score(self):
        edits = [
            ("B2d2", "B2d", ":10: bar 1 of the part lasts 7, not 8"),
            ("B2d2", "B2h2", ':10: cannot read "h2'),
            ("B2d2", "B2-d2", ":10: a tie leads to a different note"),
            ('"G"', '"Gzz"', ':10: unknown chord "Gzz"'),
            ("flute", "kazoo", ':7: no instrument "kazoo"'),
            ("play *", "play 3", ':7: the form has no parts "3"'),
            ("B2d2", "z4", ":7: flute is silent"),
            ("P:AA", "P:AB", ": part B is missing"),
            ("%%play", "% play", ": the sound is silent"),
        ]
        self.expect(sounds, "sounds/Tune.abc", [(SCORE.replace(old, new), message) for old, new, message in edits])

    def test_in_a_recipe(self):
        cases = [
            ("volume 0.5", ": the sound is silent"),
            ("0 0 sine 0.2 pitch=440 shape=0", ": the sound is silent"),
            ("# A comment.\n0 0 sine 0.2 pich=440", ':2: unknown option "pich"'),
            ("0 0 noise 0.2 repeat=3", ":1: repeat takes 2"),
        ]
        self.expect(sounds, "sounds/Pop.sfx", cases)


class Sounds(unittest.TestCase):
    def test_notes_follow_key_accidentals_and_ties(self):
        tones = Voice(key_signature("Edor"), bar=4).read("F=F F f- | f F c' B, |").tones
        self.assertEqual([tone.pitch for tone in tones], [66, 65, 65, 78, 66, 85, 59])
        self.assertEqual([tone.length for tone in tones], [1, 1, 1, 2, 1, 1, 1])

    def test_music_loops_on_the_beat_with_its_tail_folded_in(self):
        loop = left_channel(bake(sounds, "sounds/Tune.abc", SCORE))[RATE // 10 :]
        self.assertEqual(len(loop), 4 * RATE)
        # Both bars begin with a rest, in which the bar before them rings on.
        self.assertAlmostEqual(decibels(loop[: RATE // 4]), decibels(loop[2 * RATE :][: RATE // 4]), delta=3)

    def test_an_effect_starts_at_its_offset_and_is_equally_loud_at_any_volume(self):
        for volume in (0.5, 2.5):
            recipe = f"volume {volume}\noffset 200\nroom 0\n0.3 -20 sine 1 pitch=700"
            heard = left_channel(bake(sounds, "sounds/Beep.sfx", recipe)) * volume
            self.assertAlmostEqual(np.argmax(np.abs(heard) > 0.05) / RATE, 0.2, delta=0.003)
            # A tone at -15 LUFS has -17.4 dB in each of two channels.
            self.assertAlmostEqual(decibels(heard[RATE // 2 : RATE]), -17.4, delta=0.5)

    def test_a_sharp_effect_is_kept_from_clipping(self):
        click = left_channel(bake(sounds, "sounds/Tick.sfx", "volume 2\n0 0 wood 0.03 pitch=900 decay=0.002"))
        self.assertLess(np.abs(click).max() * 2, 0.8)
