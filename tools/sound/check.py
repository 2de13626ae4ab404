"""Measures the rendered sounds for silence, clipping, uneven loudness and bad loop seams: check.py OUTDIR."""

import array
import math
import re
import sys
import tempfile
from collections import Counter
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

import effects
import music
import studio

CLIPPING_DB = -0.5
EFFECT_TOLERANCE_DB = 3
MUSIC_TOLERANCE_DB = 1
SHORTEST_PIECE_SECONDS = 45
SILENCE = 0.003
LATEST_ONSET_SECONDS = 0.06
GAP_SECONDS = 0.05
SEAM_SAMPLES = 200
SOUND_CODE = studio.SOURCES.parents[1] / "src" / "home" / "sound"


def samples(path):
    with tempfile.NamedTemporaryFile(suffix=".f32") as raw:
        studio.sox(path, "-c", 1, raw.name)
        return array.array("f", raw.read())


def is_silent(wave):
    return math.sqrt(sum(sample * sample for sample in wave) / len(wave)) < SILENCE


def level_faults(peak, loudness, target, tolerance):
    if peak > CLIPPING_DB:
        yield f"clips: its peak is {peak} dB"
    if abs(loudness - target) > tolerance:
        yield f"its loudness is {loudness} dB, not {target}"


def effect_faults(effect, path):
    levels, wave = studio.measure(path), samples(path)
    yield from level_faults(levels.peak, levels.loudest_moment, effect.loudness(), EFFECT_TOLERANCE_DB)
    if max(wave[:int(LATEST_ONSET_SECONDS * studio.RATE)]) < SILENCE:
        yield "begins late"
    if max(abs(wave[0]), abs(wave[-1])) > SILENCE:
        yield "begins or ends with a click"


def music_faults(piece, path):
    levels, wave = studio.measure(path), samples(path)
    yield from level_faults(levels.peak, levels.average, music.LOUDNESS_DB, MUSIC_TOLERANCE_DB)
    if len(wave) != piece.loop_samples():
        yield "does not end on its last bar line"
    if len(wave) < SHORTEST_PIECE_SECONDS * studio.RATE:
        yield "is too short"
    gap = int(GAP_SECONDS * studio.RATE)
    if is_silent(wave[:gap]) or is_silent(wave[-gap:]):
        yield "has a gap where it loops"
    # A click is a step across the seam that stands out from the steps on both sides of it.
    sides = wave[-SEAM_SAMPLES:], wave[:SEAM_SAMPLES]
    usual_step = max(abs(b - a) for side in sides for a, b in zip(side, side[1:]))
    if abs(wave[0] - wave[-1]) > usual_step + SILENCE:
        yield "clicks where it loops"


def clips_the_game_plays():
    code = "".join(header.read_text() for header in SOUND_CODE.glob("*.h"))
    numbers = re.findall(r"= (\d+),", (SOUND_CODE / "Sfx.h").read_text())
    return [f"effects/{number}.wav" for number in numbers] + re.findall(r'"sounds/([\w/-]+\.\w+)"', code)


def main(folder):
    jobs = [(music_faults, piece) for piece in music.load()] + [(effect_faults, effect) for effect in effects.load()]

    def examine(job):
        faults_of, clip = job
        return [f"{clip.output}: {fault}" for fault in faults_of(clip, folder / clip.output)]

    with ThreadPoolExecutor() as pool:
        faults = sum(pool.map(examine, jobs), [])
    sources = Counter(clip.output for _, clip in jobs)
    faults += [f"{name}: has {sources[name]} sources" for name in clips_the_game_plays() if sources[name] != 1]
    print("\n".join(faults) or f"{len(jobs)} clips are in order")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1])) if len(sys.argv) == 2 else __doc__)
