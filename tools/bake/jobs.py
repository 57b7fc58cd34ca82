"""What every kind of asset shares: jobs, errors, and baking only what has changed."""

import hashlib
import os
import shutil
import subprocess
import tempfile
from dataclasses import dataclass, field
from pathlib import Path
from typing import Callable


class BakeError(Exception):
    """A fault in a source file, worded for the person who has to mend it."""

    def __init__(self, source, message, line=None):
        super().__init__(f"{source}:{line}: {message}" if line else f"{source}: {message}")


@dataclass
class Job:
    """One file of the baked assets."""

    output: str  # Relative to the output directory: "pictures/Dice_1.png".
    source: str  # Named in error messages.
    recipe: bytes  # Everything that the result depends on; equal recipes give equal files.
    make: Callable[[Path], None]  # Writes the result to the given path, or raises BakeError.
    facts: dict = field(default_factory=dict)  # Attributes of the entry in the folder's index.


def run_tool(source, command, **options):
    """Runs a baking tool and returns its finished process; a failure names the source."""
    try:
        done = subprocess.run([str(word) for word in command], capture_output=True, check=False, **options)
    except FileNotFoundError:
        raise BakeError(source, f"{command[0]} is not installed") from None
    if done.returncode != 0:
        raise BakeError(source, f"{command[0]} failed: {done.stderr.decode(errors='replace').strip()}")
    return done


def bake(job, out_dir, cache_dir):
    """Brings one output up to date and tells whether it had to be made.

    Results are kept under the hash of their recipe, so going back to an earlier version of a
    source costs nothing, and a bake that is cut off never leaves half a file behind.
    """
    target = out_dir / job.output
    cached = cache_dir / (hashlib.sha256(job.recipe).hexdigest()[:32] + target.suffix)
    made = not cached.exists()
    if made:
        with tempfile.TemporaryDirectory(dir=cache_dir) as scratch:
            result = Path(scratch) / target.name
            job.make(result)
            os.replace(result, cached)
    if not (target.exists() and target.samefile(cached)):
        target.parent.mkdir(parents=True, exist_ok=True)
        target.unlink(missing_ok=True)
        try:
            os.link(cached, target)
        except OSError:
            shutil.copyfile(cached, target)
    return made
