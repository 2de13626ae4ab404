"""Renders the game's music and effects: build.py OUTDIR. Only what has changed is rendered again."""

import hashlib
import json
import os
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import effects
import music
import studio


def fingerprint(clip):
    """Covers the clip's source and the code that renders it."""
    code = (Path(module.__file__).read_text() for module in (studio, sys.modules[type(clip).__module__]))
    return hashlib.sha256("".join((clip.source, *code)).encode()).hexdigest()


def render(clip, folder):
    """Returns whether it worked."""
    target = folder / clip.output
    target.parent.mkdir(parents=True, exist_ok=True)
    try:
        with tempfile.TemporaryDirectory() as scratch:
            clip.render(target, Path(scratch))
    except studio.SoundError as error:
        print(f"error: {clip.output}: {error}", file=sys.stderr)
        target.unlink(missing_ok=True)
        return False
    return True


def main(folder):
    clips = music.load() + effects.load()
    ledger = folder / "rendered.json"
    before = json.loads(ledger.read_text()) if ledger.exists() else {}
    now = {clip.output: fingerprint(clip) for clip in clips}
    for gone in before.keys() - now.keys():
        (folder / gone).unlink(missing_ok=True)

    stale = [clip for clip in clips
             if before.get(clip.output) != now[clip.output] or not (folder / clip.output).exists()]
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        results = list(pool.map(lambda clip: render(clip, folder), stale))
    ledger.write_text(json.dumps(now, indent=1))
    return 0 if all(results) else 1


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])) if len(sys.argv) == 2 else __doc__)
