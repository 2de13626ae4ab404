#!/usr/bin/env python3
"""Measures a drawn battle through playtest: frames a second, processor time a frame, draw calls, and how much memory
the game holds as it goes into battle after battle.

    tools/framerate.py build/bin/playtest [--seconds 10] [--battles 50] [--save-sql tests/play/saves/middle.sql]

Every frame is drawn (`draw on`), at 540x960, with whatever OpenGL the machine has: off screen that is the software
driver. The figures are wall-clock ones, so a machine that is busy with other work gives lower ones.
"""

import argparse
import json
import shutil
import sqlite3
import subprocess
import tempfile
import time
from pathlib import Path

FRAME_RATE = 30
SAVES = Path(__file__).resolve().parent.parent / "tests" / "play" / "saves"
INTO_BATTLE = ["press HomeControoler.OpenDungeonSelectWindow", "wait 1", "press DungeonPlate.GameStartButton:21",
               "wait 4"]
OUT_OF_BATTLE = ["press GameControoler.PoseButton", "wait 1", "press YesNoButtonControoler.Button1", "wait 3",
                 "press GameControoler.BackHomeButton:0", "wait 2"]
# A press can miss while a cut-in holds the screen; it is tried again a moment later.
ATTEMPTS = 8


class Game:
    def __init__(self, playtest, save):
        self.process = subprocess.Popen([playtest, "--save", str(save)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True, bufsize=1)

    def ask(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise RuntimeError(f"'{command}': {answer.get('error')}")
        return answer

    def do(self, commands):
        for command in commands:
            for attempt in range(ATTEMPTS):
                try:
                    self.ask(command)
                    break
                except RuntimeError:
                    if attempt == ATTEMPTS - 1:
                        raise
                    self.ask("wait 1")

    def processor_seconds(self):
        fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
        return (int(fields[11]) + int(fields[12])) / 100

    def resident_megabytes(self):
        for line in Path(f"/proc/{self.process.pid}/status").read_text().splitlines():
            if line.startswith("VmRSS"):
                return int(line.split()[1]) // 1024
        return 0

    def close(self):
        self.process.stdin.close()
        self.process.wait()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("playtest")
    parser.add_argument("--seconds", type=float, default=10)
    parser.add_argument("--battles", type=int, default=0)
    parser.add_argument("--save-sql", type=Path, default=SAVES / "middle.sql")
    options = parser.parse_args()

    folder = Path(tempfile.mkdtemp(prefix="framerate-"))
    try:
        with sqlite3.connect(folder / "prefs.db") as db:
            db.executescript(options.save_sql.read_text())
        game = Game(options.playtest, folder)
        game.do(["wait 1"] + INTO_BATTLE + ["press GameControoler.CallAutoShot", "draw on", "wait 1"])
        started, processor = time.perf_counter(), game.processor_seconds()
        game.ask(f"wait {options.seconds}")
        elapsed, processor = time.perf_counter() - started, game.processor_seconds() - processor
        frames = options.seconds * FRAME_RATE
        state = game.ask("state")
        print(f"{frames / elapsed:.1f} frames a second, {1000 * processor / frames:.0f} ms of processor time a frame, "
              f"{state['drawCalls']} draw calls, {game.resident_megabytes()} MB resident")
        game.ask("draw off")
        for battle in range(options.battles):
            game.do(OUT_OF_BATTLE + INTO_BATTLE + ["draw on", "wait 2", "draw off"])
            print(f"battle {battle + 2}: {game.resident_megabytes()} MB resident", flush=True)
        game.close()
    finally:
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
