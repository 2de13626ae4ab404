"""Renders the ABC scores in assets/sound/music as seamless loops."""

import re
from dataclasses import dataclass
from fractions import Fraction

import studio

LOUDNESS_DB = -23
OGG_QUALITY = 5


@dataclass
class Piece:
    output: str
    source: str

    def field(self, letter):
        return re.search(rf"^{letter}:\s*(.*)", self.source, re.MULTILINE)[1]

    def loop_samples(self):
        """The length of the written bars. Repeats are written out, and every voice has every bar."""
        voices = re.split(r"^V:.*", self.source, flags=re.MULTILINE)[1:]
        bars = {re.sub("%.*", "", voice).count("|") for voice in voices}
        if len(bars) != 1:
            raise studio.SoundError(f"the voices differ in their number of bars: {sorted(bars)}")
        beat, beats_a_minute = self.field("Q").split("=")
        beats = bars.pop() * Fraction(self.field("M")) / Fraction(beat)
        return round(beats * 60 / int(beats_a_minute) * studio.RATE)

    def render(self, target, scratch):
        played, body, tail, loop = (scratch / f"{name}.wav" for name in ("played", "body", "tail", "loop"))
        studio.perform(self.source, played, reverb=True)
        # What still rings after the last bar is laid over the first, just as if the band had played on.
        length = f"{self.loop_samples()}s"
        studio.sox(played, body, "trim", 0, length)
        studio.sox(played, tail, "trim", length)
        studio.sox("-m", "-v", 1, body, "-v", 1, tail, loop)
        levels = studio.measure(loop)
        gain = studio.gain_towards(LOUDNESS_DB, levels.average, levels.peak)
        studio.sox(loop, "-C", OGG_QUALITY, target, "gain", gain)


def load():
    scores = sorted((studio.SOURCES / "music").glob("*.abc"))
    return [Piece(f"music/{score.stem}.ogg", score.read_text()) for score in scores]
