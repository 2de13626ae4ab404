#!/usr/bin/env python3
"""Kills the game with SIGKILL at random moments of recruiting, dismantling, forging accessories and battle, new and
resumed, starts it again on what was left, and fails unless it starts and its books balance: nothing paid for without
being received, nothing received twice.

    tools/killtest.py build/bin/playtest --kills 200 [--seed N]

Each scenario is first played through once without a kill: every command must fit the game and goods must change
hands. How long that took is the window in which each kill of that scenario then lands, while the game is busy with
the scenario's commands, so that it may strike in the middle of a frame or of its write to the save.
"""

import argparse
import atexit
import functools
import json
import random
import re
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
# Kills of one scenario, all before anything changed hands, that are too many to be chance.
ENOUGH_TO_TELL = 12
STONES_PER_ACCESSORY = 100

# What dismantling gives: enhancement stones and rare enhancement stones back for the times an item was strengthened,
# plus a share by its rarity; magic stones for an accessory by its rarity.
STRENGTHENING_REFUND = [(0, 0), (5, 0), (13, 0), (26, 0), (46, 0), (76, 1), (126, 4), (206, 9), (336, 19), (536, 36),
                        (761, 64), (1011, 104), (1011, 154), (1011, 214), (1011, 284), (1011, 364)]
RARITY_SHARE = [(5, 0), (10, 0), (15, 0), (25, 0), (0, 10), (0, 25)]
ACCESSORY_STONES = [5, 10, 15, 25, 50, 100]
MATERIALS = ("HaveBuildItem_4", "HaveBuildItem_5")
RARITY, STRENGTHENED = 12, 16  # fields of an item record
ACCESSORY_RARITY = 3

# The blacksmith's stock, on top of the middle save: a full bag, so that dismantling it all is one large write. Listed
# by level, item n is the list's row n; accessories are listed by rarity and then kind, so accessory n is row n too.
ITEMS = 300
ACCESSORIES = 12
STOCK = [("sortNum", 4), ("OrbGatyaPoint", 1000), ("MusouPower21", 1)] + [
    (f"ItemData{n}", f"{n * 7 % 176}:{100 + n}:20:30:0:0:0:0:0:0:0:0:{n % 6}:{ITEMS - n}:0:0:{n % 16}:")
    for n in range(ITEMS)] + [(f"OrbData{n}", f"{18 - n}:{18 - n}:10:{5 - n // 3}:") for n in range(ACCESSORIES)]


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


RECRUITING = ["press HomeControoler.OpenGatyaWindow", "wait 0.6"]
SMITHY = ["press HomeControoler.OpenBlackSmithWindow", "wait 0.6"]
DISMANTLING = SMITHY + ["press HomeControoler.OpenSellWindow", "wait 0.6"]
YES = ["wait 0.5", "press YesNoButtonControoler.Button1", "wait 2"]


def one_by_one(rows):
    return [command for row in rows for command in (f"press MaterialPlate.Button:{row}", "wait 0.1")]


# A scenario is the commands that lead to its busy moment and through it.
SCENARIOS = {
    "recruit ten": RECRUITING + ["press GatyaControoler.GatyaButton:0", "wait 8"],
    "recruit one": RECRUITING + ["press GatyaControoler.GatyaButton:1", "wait 8"],
    "battle": ["press HomeControoler.OpenDungeonSelectWindow", "wait 1", "press DungeonPlate.GameStartButton:21",
               "wait 4"] + [f"tap 270 {600 + k % 5 * 20}" for k in range(40)] + ["wait 8"],
    "dismantle items": DISMANTLING + one_by_one(range(12)),
    "dismantle all items": DISMANTLING + ["press MaterialWindow.CallAllSellWindow"] + YES,
    "dismantle accessories": DISMANTLING + ["press MaterialWindow.SellWindowChangeTabButton:3", "wait 0.6"]
    + one_by_one(range(6)) + ["press OrbWindow.CallAllSellWindow"] + YES,
    "forge accessories": SMITHY + ["press BlackSmithWindow.GetAccesaryButton", "wait 3"]
    + ["press BlackSmithWindow.GetOrbButton", "wait 3"] * 4,
}


# A run of the first floor left in its first room, with an accessory among its finds; the party clears the floor within
# the scenario, and boxes fall in before and after the clear. Gear up to rarity 3 is dismantled as it is caught.
RESUMED = "battle, resumed"
AUTO_DISMANTLE = 3
FIRST_FLOOR = [("LastClearArea", 0), ("AutoItemSellRearty", AUTO_DISMANTLE), ("HaveBuildItem_4", 0),
               ("HaveBuildItem_5", 0)]
TO_THE_FIRST_FLOOR = ["press HomeControoler.OpenDungeonSelectWindow", "wait 1", "press DungeonPlate.GameStartButton:0",
                      "wait 3"]
FOUND_ORB = {"getOrbID_{}": 5, "getOrbRearty_{}": 3, "getOrbData_{}": "5:5:47:3:"}
SAVED_FINDS = 30
SCENARIOS[RESUMED] = ["wait 2"] + [command for k in range(60) for command in (f"tap 270 {600 + k % 5 * 20}", "wait 0.2")]
STOCKS = ("HaveGold", "Gem", "OrbGatyaPoint") + tuple(f"HaveBuildItem_{kind}" for kind in range(4))
TREASURES = "GiftMissonProgress1"


def bag(prefs):
    """The run's finds in its snapshot, by entry: ("item", id, rarity) or ("orb", id, rarity, record)."""
    finds = {}
    for n in range(SAVED_FINDS):
        if f"getItemID_{n}" in prefs and number(prefs, f"getItemID_{n}") >= 0:
            finds[n] = ("item", prefs[f"getItemID_{n}"], number(prefs, f"getItemRearty_{n}"))
        if f"getOrbID_{n}" in prefs and number(prefs, f"getOrbID_{n}") >= 0:
            finds[n] = ("orb", prefs[f"getOrbID_{n}"], number(prefs, f"getOrbRearty_{n}"), prefs.get(f"getOrbData_{n}"))
    return finds


def resumed_books(before, after):
    """What a catch pays is stored with the snapshot that holds its find, or with the finds banked at the run's end."""
    stones = [number(after, key) - number(before, key) for key in MATERIALS]
    finds_before, running = bag(before), number(after, "LoadGameDataFlg") == 1
    if running:
        finds = bag(after)
        if any(finds.get(n) != find for n, find in finds_before.items()):
            raise Failure(f"the finds came back changed: {finds_before} became {finds}")
        new = [find for n, find in finds.items() if n not in finds_before and find[0] == "item"]
        owed = [sum(RARITY_SHARE[int(find[2])][m] for find in new if int(find[2]) <= AUTO_DISMANTLE)
                for m in range(len(MATERIALS))]
        if stones != owed:
            raise Failure(f"{len(new)} finds in the snapshot for stones {stones}, not {owed}")
    else:
        banked = number(after, TREASURES) - number(before, TREASURES)
        kept = len(records(after, "ItemData")) - len(records(before, "ItemData"))
        dismantled = banked - kept
        least, most = RARITY_SHARE[0][0] * dismantled, RARITY_SHARE[AUTO_DISMANTLE][0] * dismantled
        if not least <= stones[0] <= most or stones[1] != 0:
            raise Failure(f"{dismantled} finds dismantled at the run's end for stones {stones}")
    unchanged = before.get("Battle_CoinSaveData") == after.get("Battle_CoinSaveData") and running
    moved = [key for key in STOCKS if before.get(key) != after.get(key)]
    if unchanged and moved:
        raise Failure(f"{', '.join(moved)} changed while the room's snapshot did not")
    return 0


def records(prefs, family):
    return {key: value for key, value in prefs.items() if re.fullmatch(family + r"\d+", key)}


def smithy_books(before, after):
    """Checks what the blacksmith took against what he gave, and returns how many things were dismantled or made."""
    items, items_after = records(before, "ItemData"), records(after, "ItemData")
    orbs, orbs_after = records(before, "OrbData"), records(after, "OrbData")
    if any(items.get(key) != value for key, value in items_after.items()):
        raise Failure("an item appeared or changed")
    if any(key in orbs_after and orbs_after[key] != value for key, value in orbs.items()):
        raise Failure("an accessory changed in its slot")
    dismantled = [value.split(":") for key, value in items.items() if key not in items_after]
    owed = [sum(STRENGTHENING_REFUND[int(item[STRENGTHENED])][m] + RARITY_SHARE[int(item[RARITY])][m]
                for item in dismantled) for m in range(len(MATERIALS))]
    gained = [number(after, key) - number(before, key) for key in MATERIALS]
    if gained != owed:
        raise Failure(f"{len(dismantled)} items dismantled for materials {gained}, not {owed}")
    sold = [int(value.split(":")[ACCESSORY_RARITY]) for key, value in orbs.items() if key not in orbs_after]
    made = len(orbs_after.keys() - orbs.keys())
    owed_stones = sum(ACCESSORY_STONES[rarity] for rarity in sold) - STONES_PER_ACCESSORY * made
    stones = number(after, "OrbGatyaPoint") - number(before, "OrbGatyaPoint")
    if stones != owed_stones:
        raise Failure(f"{len(sold)} accessories dismantled and {made} made: {stones} magic stones, not {owed_stones}")
    return len(dismantled) + len(sold) + made


def books_balance(before, after, scenario):
    """Returns how many things changed hands: units recruited, or things dismantled or made."""
    paid = number(before, "Gem") - number(after, "Gem")
    drawn = number(after, "GetGatyaCount") - number(before, "GetGatyaCount")
    if scenario.startswith("recruit") and paid != GEMS_PER_RECRUIT * drawn:
        raise Failure(f"{paid} gems paid for {drawn} recruits")
    if scenario == RESUMED:
        return resumed_books(before, after)
    # The field hands out magic stones and materials in battle.
    return drawn if scenario == "battle" else drawn + smithy_books(before, after)


def new_save(scenario=None, playtest=None):
    save = Path(tempfile.mkdtemp(prefix="kill-"))
    if scenario == RESUMED:
        shutil.copy(left_run(playtest), save / "prefs.db")
        return save
    with sqlite3.connect(save / "prefs.db") as db:
        db.executescript((SAVES / "middle.sql").read_text())
        db.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?)", STOCK)
    return save


@functools.cache
def left_run(playtest):
    """Enters the first floor and quits in its first room, then puts an accessory among the run's finds."""
    save = Path(tempfile.mkdtemp(prefix="kill-run-"))
    atexit.register(shutil.rmtree, save, ignore_errors=True)
    with sqlite3.connect(save / "prefs.db") as db:
        db.executescript((SAVES / "middle.sql").read_text())
        db.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?)", FIRST_FLOOR)
    subprocess.run([playtest, "--save", str(save)], input="\n".join(["wait 2"] + TO_THE_FIRST_FLOOR) + "\n",
                   capture_output=True, text=True, timeout=300, check=True)
    prefs = read(save)
    if number(prefs, "LoadGameDataFlg") != 1:
        raise Failure("the first floor left no run to resume")
    entry = len(bag(prefs))
    with sqlite3.connect(save / "prefs.db") as db:
        db.executemany("INSERT OR REPLACE INTO prefs VALUES(?, ?)",
                       [(key.format(entry), value) for key, value in FOUND_ORB.items()])
    return save / "prefs.db"


def start(playtest, save):
    process = subprocess.Popen([playtest, "--save", str(save)], stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True, bufsize=1)
    process.stdin.write("wait 2\n")
    process.stdin.flush()
    process.stdout.readline()
    return process


def rehearse(playtest, name):
    """Plays the scenario to its end and returns how long its commands took and how many things changed hands."""
    save = new_save(name, playtest)
    try:
        before = read(save)
        process = start(playtest, save)
        began = time.monotonic()
        for command in SCENARIOS[name]:
            process.stdin.write(command + "\n")
            process.stdin.flush()
            if not json.loads(process.stdout.readline()).get("ok"):
                process.kill()
                raise Failure(f"'{command}' was refused: the scenario no longer fits the game")
        took = time.monotonic() - began
        process.stdin.write("state\n")
        process.stdin.close()
        scene = json.loads(process.stdout.readline()).get("scene")
        process.wait()
        if name in ("battle", RESUMED) and scene != "Battle":
            raise Failure(f"it ended in '{scene}': the scenario no longer reaches the battle")
        after = read(save)
        moved = books_balance(before, after, name)
        if name == RESUMED and number(after, "LoadGameDataFlg") != 0:
            raise Failure("the resumed run did not reach its end: the scenario no longer covers the floor")
        if name not in ("battle", RESUMED) and moved == 0:
            raise Failure("nothing changed hands: the scenario no longer reaches its busy moment")
        return took, moved
    finally:
        shutil.rmtree(save, ignore_errors=True)


def run_and_kill(playtest, save, commands, window, rng):
    process = start(playtest, save)
    process.stdin.write("".join(command + "\n" for command in commands))
    process.stdin.flush()
    time.sleep(rng.uniform(0, window))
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

    failed = passed = 0
    windows, whole = {}, {}
    for name in sorted(SCENARIOS):
        try:
            windows[name], whole[name] = rehearse(args.playtest, name)
        except Failure as failure:
            failed += 1
            print(f"{name}, played through: {failure}")
    rng = random.Random(args.seed)
    # Per scenario, the kills that came before anything changed hands, part of the way through, and after all of it.
    struck = {name: [0, 0, 0] for name in windows}
    changed = {name: 0 for name in windows}
    for kill in range(args.kills if windows else 0):
        scenario = rng.choice(sorted(windows))
        save = new_save(scenario, args.playtest)
        try:
            before = read(save)
            run_and_kill(args.playtest, save, SCENARIOS[scenario], windows[scenario], rng)
            moved = books_balance(before, read(save), scenario)
            struck[scenario][0 if moved == 0 else 1 if moved < whole[scenario] else 2] += 1
            changed[scenario] += moved
            starts_again(args.playtest, save)
            passed += 1
        except Failure as failure:
            failed += 1
            print(f"kill {kill} in {scenario}: {failure}")
        finally:
            shutil.rmtree(save, ignore_errors=True)
    for name, (early, partway, late) in struck.items():
        line = f"{name}: {early + partway + late} kills within {windows[name] * 1000:.0f} ms"
        if name in ("battle", RESUMED):
            print(line)
            continue
        print(f"{line}: {early} before anything changed hands, {partway} part of the way, "
              f"{late} after all {whole[name]}; {changed[name]} things in all")
        # The rehearsal shows that the scenario reaches its moment; this asks whether the kills do too. The bulk
        # dismantle is over within a few frames, so only a long run of kills can tell chance from a fault.
        if early >= ENOUGH_TO_TELL and partway + late == 0:
            failed += 1
            print(f"no kill in {name} came after anything changed hands: the kills no longer reach its busy moment")
    print(f"killtest: {passed} kills passed, {failed} failed")
    sys.exit(1 if failed else 0)


if __name__ == "__main__":
    main()
