#!/usr/bin/env python3
"""Takes the figures of docs/balance.md with the playtest's player, from a fresh profile on each seed.

    tools/playtest/balance.py build/playtest depth 1 20    # first runs, and the run that passes floor 100
    tools/playtest/balance.py build/playtest classes 1     # battles won in the first run, by the leader's class

Seeds run four at a time. Each line printed is one seed, or one class, as JSON; the summary comes last.
"""

import json
import statistics
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor

DEEPEST_FLOOR_TO_PASS = 100
MOST_FLOORS = 5000  # Far more than any seed has needed; it keeps a player that never gets there from running for ever.
CLASSES = ["Sworder", "GreatSworder", "Hammerer", "Axer", "ShieldSworder", "Gunner", "WhiteMage", "BlackMage",
           "Spearer", "Thief", "Archer", "Shaman"]
CASTERS_FIRST_SKILLS = {"WhiteMage": [9, 3, 5, 6, 8], "BlackMage": [3, 4, 5, 6, 9], "Shaman": [10, 1, 2, 3, 5]}
SKILLS_OF_A_CLASS = 12
LEADER_NO = 5  # The first free unit number: the first party holds 1 to 4.


class Game:
    """One playtest process, answering a command at a time."""

    def __init__(self, playtest, seed):
        self.process = subprocess.Popen([playtest, "--seed", str(seed)], stdin=subprocess.PIPE,
                                        stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)

    def send(self, command, answers=0):
        try:
            self.process.stdin.write(command + "\n")
            self.process.stdin.flush()
        except BrokenPipeError:
            raise RuntimeError(self.process.stderr.read().strip()) from None
        lines = [self.process.stdout.readline() for _ in range(answers)]
        if any(not line for line in lines):
            raise RuntimeError(self.process.stderr.read().strip())
        return [line.rstrip("\n") for line in lines]

    def stats(self):
        return json.loads(self.send("stats", 1)[0])

    def get(self, key):
        return self.send("get " + key, 1)[0]

    def close(self):
        try:
            self.process.stdin.close()
        except BrokenPipeError:
            pass
        self.process.wait()


def depth(playtest, seed):
    game = Game(playtest, seed)
    found = {"seed": seed}
    try:
        for _ in range(MOST_FLOORS):
            game.send("play 1")
            stats = game.stats()
            if stats["ended_runs"] and "first_run_floor" not in found:
                found["first_run_floor"] = stats["ended_runs"][0]["floor"]
            if int(game.get("Diamond_Floor") or 0) > DEEPEST_FLOOR_TO_PASS:
                found["passing_run"] = stats["runs_ended"] + 1
                found["hours"] = round(stats["game_seconds"] / 3600, 2)
                break
    except RuntimeError as error:
        found["failed"] = str(error)
    game.close()
    return found


def class_leader(playtest, seed, unit_class):
    """An unarmed one-star Human of that class leads the two others of the first party."""
    game = Game(playtest, seed)
    prefix = f"Unit_{LEADER_NO}_"
    lines = [f"set String {prefix}SkinType Human_{unit_class}", f"set String {prefix}Tribe Human",
             f"set String {prefix}Class {unit_class}", f"set String {prefix}Name Leader", f"set Int {prefix}Grade 1",
             f"set Int {prefix}Max_Floor 1", f"set Int Position_1_UnitNo {LEADER_NO}"]
    for slot, skill in enumerate(CASTERS_FIRST_SKILLS.get(unit_class, [1, 2, 3, 4, 5]), start=1):
        lines.append(f"set Int {prefix}SetSkill_{slot}_No {skill}")
    lines += [f"set Int {prefix}Skill_{no}_LV 1" for no in range(1, SKILLS_OF_A_CLASS + 1)]
    found = {"class": unit_class}
    try:
        for line in lines:
            game.send(line)
        while True:
            game.send("play 1")
            if ended := game.stats()["ended_runs"]:
                found.update(ended[0])
                break
    except RuntimeError as error:
        found["failed"] = str(error)
    game.close()
    return found


def spread(values):
    return f"median {round(statistics.median(values), 2)}, from {min(values)} to {max(values)}" if values else "none"


def main():
    playtest, what = sys.argv[1], sys.argv[2]
    with ThreadPoolExecutor(max_workers=4) as pool:
        if what == "depth":
            seeds = range(int(sys.argv[3]), int(sys.argv[4]) + 1)
            results = list(pool.map(lambda seed: depth(playtest, seed), seeds))
            for result in results:
                print(json.dumps(result))
            first = [r["first_run_floor"] for r in results if "first_run_floor" in r]
            passed = [r for r in results if "passing_run" in r]
            print(f"first runs that clear floor 1: {sum(floor > 1 for floor in first)} of {len(results)}")
            print(f"floor on which the first run ends: {spread(first)}")
            print(f"seeds that pass floor {DEEPEST_FLOOR_TO_PASS}: {len(passed)} of {len(results)}")
            print(f"the run that passes it: {spread([r['passing_run'] for r in passed])}")
            print(f"game hours until then: {spread([r['hours'] for r in passed])}")
        elif what == "classes":
            seed = int(sys.argv[3])
            results = list(pool.map(lambda unit_class: class_leader(playtest, seed, unit_class), CLASSES))
            for result in results:
                print(json.dumps(result))
            won = [r["battles_won"] for r in results if "battles_won" in r]
            print(f"battles won in the first run: {spread(won)}")
        else:
            sys.exit(__doc__)


if __name__ == "__main__":
    main()
