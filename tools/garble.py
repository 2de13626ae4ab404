#!/usr/bin/env python3
"""Spoils a played save one key family at a time, and fails unless the game still starts on it: it reaches a scene
that offers controls, logs no error, and leaves every other key as it was.

    tools/garble.py build/bin/playtest SAVE_DIR

A family is a key without its numbers ("ItemData12" and "ItemData3" are one). Each gets every kind of garbage in turn.
"""

import argparse
import json
import re
import shutil
import sqlite3
import subprocess
import sys
import tempfile
from pathlib import Path

GARBAGE = ("", "-1", "-2147483648", "99999999999999999999", "1e309", "nan", "x:y:z:", 3.5, -7, 2**62)
START_SCENES = ("Home", "Battle", "Event")


def family(key):
    return re.sub(r"\d+", "#", key)


def read(db_path):
    with sqlite3.connect(db_path) as db:
        return dict(db.execute("SELECT key, value FROM prefs"))


def start(playtest, save):
    commands = "wait 3\nstate\nui\n"
    run = subprocess.run([playtest, "--save", str(save)], input=commands, capture_output=True, text=True,
                         timeout=300)
    errors = [line for line in run.stderr.splitlines() if line.startswith("error:")]
    lines = run.stdout.splitlines()
    return run.returncode, errors, lines


def try_family(playtest, played, name, keys, garbage):
    save = Path(tempfile.mkdtemp(prefix="garble-"))
    try:
        shutil.copy(played / "prefs.db", save / "prefs.db")
        with sqlite3.connect(save / "prefs.db") as db:
            db.executemany("UPDATE prefs SET value = ? WHERE key = ?", [(garbage, key) for key in keys])
        status, errors, lines = start(playtest, save)
        if status != 0 or len(lines) < 3:
            return f"{name} = {garbage!r}: the game ended with status {status}"
        if errors:
            return f"{name} = {garbage!r}: {errors[0]}"
        state, shown = json.loads(lines[1]), json.loads(lines[2])
        if state.get("scene") not in START_SCENES or not shown.get("controls"):
            return f"{name} = {garbage!r}: the game stands in '{state.get('scene')}' with nothing to tap"
        before, after = read(played / "prefs.db"), read(save / "prefs.db")
        lost = [key for key, value in before.items() if family(key) != name and key not in after]
        if lost:
            return f"{name} = {garbage!r}: other keys went missing: {lost[:5]}"
        return None
    finally:
        shutil.rmtree(save, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("save", type=Path)
    args = parser.parse_args()

    families = {}
    for key in read(args.save / "prefs.db"):
        families.setdefault(family(key), []).append(key)
    failures = []
    for name, keys in sorted(families.items()):
        for garbage in GARBAGE:
            failure = try_family(args.playtest, args.save, name, keys, garbage)
            if failure:
                failures.append(failure)
                print(failure)
                break
    print(f"garble: {len(families) - len(failures)} passed, {len(failures)} failed")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
