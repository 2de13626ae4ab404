#!/usr/bin/env python3
"""Plays the game with random taps, holds, drags and waits through playtest, and fails on what a player must never
meet: a crash, an error in the log, a negative purse, or a save from which the game cannot start again.

    tools/monkey.py build/bin/playtest --seed 7 --inputs 2000 [--save-sql FILE] [--keep DIR]

Half of the taps go to a control that a tap would really reach, so the run gets somewhere; the rest land anywhere.
"""

import argparse
import json
import random
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

WIDTH, HEIGHT = 540, 960
CHECK_EVERY = 25
PURSE_FIELDS = ("haveGold", "haveGem")
# Scenes that a fresh start may land in: a run that was cut off resumes in its battle.
START_SCENES = ("Home", "Battle", "Event")


class Game:
    def __init__(self, playtest, save, seed, draw=False):
        # The log goes to a file: a pipe that nobody reads would stall the game once it filled.
        self.log = tempfile.TemporaryFile(mode="w+")
        self.process = subprocess.Popen(
            [playtest, "--save", str(save), "--seed", str(seed), "--size", f"{WIDTH}x{HEIGHT}"],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self.log, text=True, bufsize=1)
        if draw:
            self.ask("draw on")

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        line = self.process.stdout.readline()
        if not line:
            raise Failure(f"the game died at '{command}'")
        return json.loads(line)

    def quit(self):
        self.process.stdin.close()
        status = self.process.wait(timeout=120)
        self.log.seek(0)
        log = self.log.read()
        errors = [line for line in log.splitlines() if line.startswith("error:")]
        if status != 0:
            raise Failure(f"the game ended with status {status}:\n{log[-3000:]}")
        if errors:
            raise Failure("the log has errors:\n" + "\n".join(errors[:20]))


class Failure(Exception):
    pass


def random_input(rng, game):
    roll = rng.random()
    if roll < 0.45:
        controls = game.ask("ui").get("controls", [])
        if controls:
            control = rng.choice(controls)
            return f"tap {control['x']} {control['y']}"
    x, y = rng.randrange(WIDTH), rng.randrange(HEIGHT)
    if roll < 0.75:
        return f"tap {x} {y}"
    if roll < 0.83:
        return f"hold {x} {y} {rng.uniform(0.5, 2.0):.2f}"
    if roll < 0.9:
        return f"drag {x} {y} {rng.randrange(WIDTH)} {rng.randrange(HEIGHT)}"
    return f"wait {rng.uniform(0.2, 3.0):.2f}"


def check_state(game, after, scenes=None):
    state = game.ask("state")
    if scenes is not None:
        scenes[state.get("scene")] = scenes.get(state.get("scene"), 0) + 1
    for field in PURSE_FIELDS:
        if state.get(field, 0) < 0:
            raise Failure(f"{field} is {state[field]} after {after}")
    return state


def play(playtest, save, seed, inputs, draw):
    rng = random.Random(seed)
    game = Game(playtest, save, seed, draw)
    history = []
    scenes = {}
    try:
        game.ask("wait 2")
        for count in range(inputs):
            command = random_input(rng, game)
            history.append(command)
            answer = game.ask(command)
            if not answer.get("ok", False):
                raise Failure(f"'{command}' was refused: {answer}")
            if count % CHECK_EVERY == 0:
                check_state(game, command, scenes)
        check_state(game, "the last input")
    except Failure as failure:
        raise Failure(f"{failure}\nthe last inputs: {history[-12:]}")
    game.quit()
    return scenes


def starts_again(playtest, save, seed):
    game = Game(playtest, save, seed)
    game.ask("wait 3")
    scene = check_state(game, "a fresh start").get("scene")
    game.quit()
    if scene not in START_SCENES:
        raise Failure(f"a fresh start on the save lands in '{scene}'")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--seed", type=int, action="append", help="one run for each; default 1")
    parser.add_argument("--inputs", type=int, default=500)
    parser.add_argument("--save-sql", help="SQL that sets up the save before the run")
    parser.add_argument("--keep", help="leave the save of the last run here")
    parser.add_argument("--draw", action="store_true", help="draw every frame, so that drawing is played too")
    args = parser.parse_args()

    failed = 0
    seeds = args.seed or [1]
    for seed in seeds:
        save = Path(tempfile.mkdtemp(prefix="monkey-"))
        try:
            if args.save_sql:
                with sqlite3.connect(save / "prefs.db") as db:
                    db.executescript(Path(args.save_sql).read_text())
            scenes = play(args.playtest, save, seed, args.inputs, args.draw)
            starts_again(args.playtest, save, seed)
            seen = ", ".join(f"{name} {count}" for name, count in sorted(scenes.items()))
            print(f"seed {seed}: {args.inputs} inputs, no fault; scenes at the checks: {seen}")
        except Failure as failure:
            failed += 1
            print(f"seed {seed}: {failure}")
        finally:
            if args.keep:
                shutil.rmtree(args.keep, ignore_errors=True)
                shutil.copytree(save, args.keep)
            shutil.rmtree(save, ignore_errors=True)
    print(f"monkey: {len(seeds) - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
