"""Renders the recipes in assets/sound/effects. assets/sound/README.md explains how they are written."""

import re
from dataclasses import dataclass

import studio

LOUDNESS_DB = -19
# Sounds that are heard thousands of times sit this much lower.
GENTLE_DB = -6
LAYER_HEADROOM_DB = -18
ATTACK_SECONDS = 0.002
# The overtones of a struck metal disc, as (multiple of the pitch, strength).
DISC_OVERTONES = ((1, 0.5), (1.007, 0.15), (1.73, 0.17), (2.33, 0.11), (3.91, 0.04))
# General MIDI programs.
INSTRUMENTS = {"celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13, "bells": 14,
               "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "choir": 52, "stab": 55, "trumpet": 56,
               "trombone": 57, "horn": 60, "brass": 61, "woodblock": 115, "taiko": 116}


def synthesise(wav, *effects):
    studio.sox("-r", studio.RATE, "-c", 1, "-n", *studio.FLOATS, wav, *effects, "gain", -6)


def dying_away(seconds):
    # Two linear fades make a curve close to a natural decay.
    fade = ("fade", "t", ATTACK_SECONDS, seconds, float(seconds) - 2 * ATTACK_SECONDS)
    return fade + fade


def tone(wav, seconds, wave, pitch):
    synthesise(wav, "synth", seconds, wave, pitch, *dying_away(seconds))


def noise(wav, seconds, colour):
    synthesise(wav, "synth", seconds, f"{colour}noise", *dying_away(seconds))


def whoosh(wav, seconds, rise):
    synthesise(wav, "synth", seconds, "pinknoise", "fade", "h", rise, seconds, float(seconds) - float(rise) - 0.001)


def ring(wav, seconds, pitch):
    sines = [word for multiple, _ in DISC_OVERTONES for word in ("sine", float(pitch) * multiple)]
    blend = ",".join(f"{place}v{strength}" for place, (_, strength) in enumerate(DISC_OVERTONES, 1))
    studio.sox("-r", studio.RATE, "-c", len(DISC_OVERTONES), "-n", *studio.FLOATS, "-c", 1, wav,
               "synth", seconds, *sines, "remix", blend, *dying_away(seconds), *dying_away(seconds))


def play(wav, seconds, instrument, *notes):
    """`seconds` is the length of a plain note."""
    voice = "channel 10" if instrument == "drums" else f"program {INSTRUMENTS[instrument]}"
    studio.perform(f"X:1\nM:none\nL:1/16\nQ:1/4={round(15 / float(seconds))}\nK:C\n"
                   f"%%MIDI {voice}\n%%MIDI beat 105 105 105 1\n{' '.join(notes)}\n", wav, reverb=False)


LAYERS = {"tone": tone, "noise": noise, "whoosh": whoosh, "ring": ring, "play": play}


def render_layer(line, stem):
    """Returns a file for each time that the layer sounds."""
    recipe, _, treatment = line.partition(">")
    starts, decibels, kind, *arguments = recipe.split()
    raw = stem.with_suffix(".wav")
    LAYERS[kind](raw, *arguments)
    files = []
    for count, start in enumerate(starts.split(",")):
        files.append(stem.with_suffix(f".{count}.wav"))
        studio.sox(raw, files[-1], "remix", "-", *treatment.split(),
                   "gain", "-n", LAYER_HEADROOM_DB + float(decibels), "pad", start)
    return files


@dataclass
class Effect:
    output: str
    source: str

    def options(self):
        """What follows the name in the heading: `seconds=0.4 room=30 gentle`."""
        heading = self.source.partition("\n")[0]
        return dict(word.partition("=")[::2] for word in heading.split()[1:])

    def loudness(self):
        return LOUDNESS_DB + (GENTLE_DB if "gentle" in self.options() else 0)

    def render(self, target, scratch):
        files = []
        for number, line in enumerate(self.source.splitlines()[1:]):
            try:
                files += render_layer(line, scratch / f"layer{number}")
            except (KeyError, TypeError, ValueError) as error:
                raise studio.SoundError(f"cannot read the layer '{line}': {error}") from None
        options = self.options()
        seconds = float(options["seconds"])
        room = ("reverb", options["room"], 50, 70, 0) if "room" in options else ()
        mix = scratch / "mix.wav"
        studio.sox("-m", *(word for file in files for word in ("-v", 1, file)), mix, "pad", 0, seconds, *room,
                   "highpass", 40, "fade", "h", 0.001, seconds, seconds / 3)
        levels = studio.measure(mix)
        gain = studio.gain_towards(self.loudness(), levels.loudest_moment, levels.peak)
        studio.sox(mix, "-e", "signed-integer", "-b", 16, target, "gain", gain)


def load():
    effects = []
    for book in sorted((studio.SOURCES / "effects").glob("*.txt")):
        lines = [line.partition("#")[0].strip() for line in book.read_text().splitlines()]
        for recipe in re.findall(r"^\[.*(?:\n[^\[].*)*", "\n".join(filter(None, lines)), re.MULTILINE):
            effects.append(Effect(f"effects/{recipe[1:recipe.index(']')]}.wav", recipe))
    return effects
