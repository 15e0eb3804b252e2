#!/usr/bin/env python3
"""Kills the playtest at random moments and checks that each resume neither loses nor doubles anything.

Usage: kill_soak.py PLAYTEST SETUP KILLS SEED [PROFILE]

SETUP is a playtest script whose "set" lines prepare a fresh profile (an empty file for a new player). Each round plays
from the profile, is killed with SIGKILL after a random moment, then starts again: what the player owns and where the run
stands, as the store was left, are compared with the same once the game has resumed from the title. Prints one line a
round and a summary; exits non-zero on any fault.
"""

import collections
import json
import random
import re
import signal
import subprocess
import sys
import tempfile
import time

# What a player owns, by key: purses, stocks and counts.
COUNTED = re.compile(
    r"^(Gold|Diamond|SoulStone|DungeonCoin|OptionTicket|Floor10Ticket|Floor100Ticket|Upgrade_Rock_Grade_\d+_Count|"
    r"WeaponKey_\d+_Count|ArtifactKey_\d+_Count|Artifact_Have_Count|WalkCount)$"
)
# A weapon or armour piece in any slot: worn, in the inventory or in the overflow.
PIECE = re.compile(r"^(Unit_\d+_Weapon_\d+|Inven_[A-Za-z]+_\d+|TempInven_\d+)_Code$")
# Where the run stands, which a resume must not move.
RUN = {"Dungeon_Floor", "StageData_MapDetail", "StageData_DollPosition", "StageData_UnitBuff", "StageData_ArtifactOffer",
       "StageData_ArtifactOfferLine", "StageData_FoundWeapon"}
ARTIFACT = re.compile(r"^Artifact_(\d+)_Code$")
# What the settlement of an event's battle changes.
SETTLED = re.compile(r"^(DungeonCoin|Artifact_Have_Count|artifact .*)$")


def run(playtest, profile, seed, script, timeout=120):
    return subprocess.run(
        [playtest, "--profile", profile, "--seed", str(seed)],
        input=script, capture_output=True, text=True, timeout=timeout,
    )


def holdings(lines):
    store = dict(line.split("=", 1) for line in lines if "=" in line)
    # A key of the run that was never written reads as empty, as the game reads it.
    owned = collections.Counter({key: store.get(key, "") for key in RUN})
    for key, value in store.items():
        if COUNTED.match(key):
            owned[key] = value
        elif PIECE.match(key) and value:
            prefix = key[: -len("_Code")]
            owned["piece " + value + " " + store.get(prefix + "_Value", "") + " +" + store.get(prefix + "_UpgradeCount", "")] += 1
        elif (match := ARTIFACT.match(key)) and value:
            owned["artifact " + value] += int(store.get("Artifact_" + match.group(1) + "_Count", "0") or 0)
    return owned, store


def main():
    playtest, setup, kills, seed = sys.argv[1], sys.argv[2], int(sys.argv[3]), int(sys.argv[4])
    profile = sys.argv[5] if len(sys.argv) > 5 else tempfile.mkdtemp()
    chance = random.Random(seed)
    with open(setup) as file:
        prepared = run(playtest, profile, seed, "".join(line for line in file if line.startswith("set ")))
    if prepared.returncode != 0:
        sys.exit("setup failed: " + prepared.stderr)

    faults = 0
    started = time.monotonic()
    for round_no in range(1, kills + 1):
        round_seed = seed * 1000 + round_no
        work = "play 100000\n" if chance.random() < 0.7 else "monkey 100000\nplay 100000\n"
        game = subprocess.Popen(
            [playtest, "--profile", profile, "--seed", str(round_seed)],
            stdin=subprocess.PIPE, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True,
        )
        game.stdin.write(work)
        game.stdin.close()
        time.sleep(chance.uniform(0.05, 2.5))
        game.send_signal(signal.SIGKILL)
        game.wait()
        error = game.stderr.read()
        if game.returncode != -signal.SIGKILL:
            print(f"round {round_no}: the game ended by itself ({game.returncode}): {error.strip()}")
            faults += 1

        left = run(playtest, profile, round_seed, "dump\n")
        before, left_store = holdings(left.stdout.splitlines())
        in_run = bool(left_store.get("StageData_MapDetail"))
        resume = "wait 1\ntap Btn_Start\nwait 3\n" + ("tap Popup_Confirm/Btn_Yes\nwait 3\n" if in_run else "")
        resumed = run(playtest, profile, round_seed, resume + "dump\nstats\n")
        if left.returncode != 0 or resumed.returncode != 0:
            print(f"round {round_no}: the resume failed: {left.stderr.strip()} {resumed.stderr.strip()}")
            faults += 1
            continue
        lines = resumed.stdout.splitlines()
        after, store = holdings(lines[:-1])
        stats = json.loads(lines[-1])
        ended = in_run and not store.get("StageData_MapDetail")
        if ended:
            # A run that was lost before the kill, with the retry on offer or the leader fallen, ends as it resumes:
            # only its counters and bag go, and the owned pieces stay.
            leader = left_store.get("Position_1_UnitNo", "")
            lost = left_store.get("RunEventCode") == "ReTry" or float(left_store.get(f"Unit_{leader}_HP", "0")) <= 0
            before = {key: value for key, value in before.items() if key.startswith("piece") or not lost}
            after = {key: value for key, value in after.items() if key.startswith("piece") or not lost}
        repaid = int(left_store.get("PendingEntryGold", "0") or 0)
        if not in_run and repaid > 0:
            # Killed between paying for the dungeon and the run's first save: the lobby pays the entry back.
            before["Gold"] = str(int(before.get("Gold", "0") or 0) + repaid)
            before["Dungeon_Floor"] = "1"
        if left_store.get("StageData_EventBattle"):
            # The stake or upgrade of an event's battle that was left unsettled is settled by the resume.
            before = {key: value for key, value in before.items() if not SETTLED.match(key)}
            after = {key: value for key, value in after.items() if not SETTLED.match(key)}
        changed = sorted(set(before.items()) ^ set(after.items()))
        waiting = [what for key, what in (("StageData_FoundWeapon", "a found weapon"),
                                          ("StageData_ArtifactOffer", "an artifact offer"),
                                          ("StageData_EventBattle", "an event battle")) if left_store.get(key)]
        wrong_scene = stats["scene"] != ("Stage" if in_run else "Home")
        print(f"round {round_no}: {'in a run on' if in_run else 'in the lobby after'} floor "
              f"{store.get('Dungeon_Floor', '')}, resumed in {stats['scene']}, "
              f"errors {stats['errors']}, {'the lost run ended, ' if ended else ''}"
              f"{'left with ' + ' and '.join(waiting) + ', ' if waiting else ''}"
              f"{sum(1 for key in after if key.startswith('piece'))} kinds of piece"
              + (f", CHANGED {changed}" if changed else ""), flush=True)
        if changed or stats["errors"] or wrong_scene:
            faults += 1
    print(f"{kills} kills in {time.monotonic() - started:.0f} s, {faults} faults")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
