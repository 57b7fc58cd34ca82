"""Bakes the scores and recipes under assets/sounds/. The formats are described in docs/assets.md."""

from pathlib import Path

from jobs import Job


def read_sound(source):
    """Renders a score or a recipe, up to the point where it is ready for mastering."""
    from audio import band, recipe  # These import numpy, which an up-to-date bake can do without.

    return band.perform(source) if source.suffix == ".abc" else recipe.perform(source)


def sound_job(source, code):
    def make(path):
        from audio import master

        master.write(read_sound(source), path)

    return Job(f"sounds/{source.stem}.ogg", str(source), code + source.read_bytes(), make)


def jobs(assets):
    # The synthesiser is as much a part of a sound as its source is.
    code = b"".join(path.read_bytes() for path in sorted(Path(__file__).with_name("audio").glob("*.py")))
    for pattern in ("*.abc", "*.sfx"):
        for source in sorted((assets / "sounds").rglob(pattern)):
            yield sound_job(source, code)
