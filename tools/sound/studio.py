"""The outside programs that make and measure sound: abc2midi, FluidSynth and SoX."""

import re
import subprocess
from dataclasses import dataclass
from pathlib import Path

SOURCES = Path(__file__).resolve().parents[2] / "assets" / "sound"
SOUND_FONT = "/usr/share/sounds/sf3/FluidR3Mono_GM.sf3"
RATE = 44100
FLOATS = ("-e", "floating-point", "-b", 32)
PEAK_LIMIT_DB = -1.5
# Small speakers and ears both make little of the lowest notes, so loudness is measured without them.
HEARING = ("highpass", 120)
# About as long as the ear takes to judge a short sound.
MOMENT_SECONDS = 0.1


class SoundError(Exception):
    """A source that cannot be rendered, with the reason."""


@dataclass
class Levels:
    """In decibels below full scale."""

    peak: float
    average: float
    loudest_moment: float


def run(*command):
    """Runs a program and returns all that it printed."""
    try:
        done = subprocess.run([str(word) for word in command], stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.STDOUT, text=True, errors="replace")
    except FileNotFoundError:
        raise SoundError(f"{command[0]} is missing: install the packages in packages.txt") from None
    if done.returncode != 0:
        raise SoundError(f"{command[0]}: {done.stdout.strip()}")
    return done.stdout


def sox(*arguments):
    # -R makes noise and dither the same in every build.
    return run("sox", "-R", *arguments)


def perform(score, wav, reverb):
    """Plays an ABC score into a stereo file. A bar of the wrong length is an error."""
    abc, midi = wav.with_suffix(".abc"), wav.with_suffix(".mid")
    abc.write_text(score)
    complaints = re.findall(r"^(?:Error|Warning).*", run("abc2midi", abc, "-o", midi), re.MULTILINE)
    if complaints:
        raise SoundError("; ".join(complaints))
    settings = {"dynamic-sample-loading": 1, "lock-memory": 0, "chorus.active": 0, "reverb.active": int(reverb),
                "reverb.room-size": 0.65, "reverb.damp": 0.4, "reverb.width": 1, "reverb.level": 0.7}
    options = [word for name, value in settings.items() for word in ("-o", f"synth.{name}={value}")]
    run("fluidsynth", "-niq", "-g", 0.3, "-r", RATE, "-O", "float", *options, "-F", wav, SOUND_FONT, midi)


def measure(path):
    def statistic(report, name):
        return float(re.search(rf"^{name} dB\s+(\S+)", report, re.MULTILINE)[1])

    whole = sox(path, "-n", "stats")
    padding = ("pad", 5 * MOMENT_SECONDS, MOMENT_SECONDS)  # SoX ignores its first few windows.
    heard = sox(path, "-n", *HEARING, *padding, "stats", "-w", MOMENT_SECONDS)
    return Levels(statistic(whole, "Pk lev"), statistic(heard, "RMS lev"), statistic(heard, "RMS Pk"))


def gain_towards(target, loudness, peak):
    """The gain that brings a loudness to its target, or as near as the peak allows."""
    return min(target - loudness, PEAK_LIMIT_DB - peak)
