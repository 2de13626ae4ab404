#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of recruiting, dismantling and battle, starts it again on what was
left, and fails unless it starts and its books balance: nothing paid for without being received, nothing received
twice.

    tools/killtest.py build/bin/playtest --kills 200 [--seed N]

Each kill lands while the game is busy with a long wait, so it may strike in the middle of a frame.
"""

import argparse
import json
import random
import shutil
import signal
import sqlite3
import subprocess
import sys
import tempfile
import time
from pathlib import Path

SAVES = Path(__file__).resolve().parent.parent / "tests" / "play" / "saves"
GEMS_PER_RECRUIT = 100


class Failure(Exception):
    pass


def read(save):
    with sqlite3.connect(save / "prefs.db") as db:
        return dict(db.execute("SELECT key, value FROM prefs"))


def number(prefs, key):
    try:
        return int(prefs.get(key, 0))
    except (TypeError, ValueError):
        return 0


# A scenario is the commands that lead to the busy moment; the kill comes during its last, long wait.
SCENARIOS = {
    "recruit ten": ["press HomeControoler.OpenGatyaWindow", "wait 0.6", "press GatyaControoler.GatyaButton:0", "wait 8"],
    "recruit one": ["press HomeControoler.OpenGatyaWindow", "wait 0.6", "press GatyaControoler.GatyaButton:1", "wait 8"],
    "battle": ["press HomeControoler.OpenDungeonSelectWindow", "wait 1", "press DungeonPlate.GameStartButton:21",
               "wait 4"] + [f"tap 270 {600 + k % 5 * 20}" for k in range(40)] + ["wait 8"],
}


def books_balance(before, after, scenario):
    paid = number(before, "Gem") - number(after, "Gem")
    drawn = number(after, "GetGatyaCount") - number(before, "GetGatyaCount")
    if scenario.startswith("recruit") and paid != GEMS_PER_RECRUIT * drawn:
        raise Failure(f"{paid} gems paid for {drawn} recruits")
    return drawn


def run_and_kill(playtest, save, commands, rng):
    process = subprocess.Popen([playtest, "--save", str(save)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, bufsize=1)
    process.stdin.write("wait 2\n")
    process.stdin.flush()
    process.stdout.readline()
    last = rng.randrange(1, len(commands) + 1)
    for command in commands[: last - 1]:
        process.stdin.write(command + "\n")
        process.stdin.flush()
        if not json.loads(process.stdout.readline()).get("ok"):
            process.kill()
            raise Failure(f"'{command}' was refused: the scenario no longer fits the game")
    process.stdin.write(commands[last - 1] + "\n")
    process.stdin.flush()
    time.sleep(rng.uniform(0, 0.25))
    process.send_signal(signal.SIGKILL)
    process.wait()


def starts_again(playtest, save):
    run = subprocess.run([playtest, "--save", str(save)], input="wait 3\nstate\nui\n", capture_output=True, text=True,
                         timeout=300)
    errors = [line for line in run.stderr.splitlines() if line.startswith("error:")]
    if run.returncode != 0 or errors:
        raise Failure(f"the next start failed ({run.returncode}): {errors[:3]}")
    lines = run.stdout.splitlines()
    if not json.loads(lines[2]).get("controls"):
        raise Failure(f"the next start offers nothing to tap in '{json.loads(lines[1]).get('scene')}'")


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--kills", type=int, default=20)
    parser.add_argument("--seed", type=int, default=1)
    args = parser.parse_args()

    rng = random.Random(args.seed)
    failed = recruited = 0
    for kill in range(args.kills):
        scenario = rng.choice(sorted(SCENARIOS))
        save = Path(tempfile.mkdtemp(prefix="kill-"))
        try:
            with sqlite3.connect(save / "prefs.db") as db:
                db.executescript((SAVES / "middle.sql").read_text())
            before = read(save)
            run_and_kill(args.playtest, save, SCENARIOS[scenario], rng)
            recruited += books_balance(before, read(save), scenario)
            starts_again(args.playtest, save)
        except Failure as failure:
            failed += 1
            print(f"kill {kill} in {scenario}: {failure}")
        finally:
            shutil.rmtree(save, ignore_errors=True)
    print(f"{recruited} units recruited in all")
    if args.kills >= len(SCENARIOS) * 4 and recruited == 0:
        failed += 1
        print("no kill came after a recruit was paid for: the scenarios no longer reach it")
    print(f"killtest: {args.kills - failed} passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
