#!/usr/bin/env python3
"""Writes a playtest script that damages a profile's values, then taps through the game.

Usage: garble.py DUMP SEED [SHARE] > script.txt

DUMP is the output of the playtest's `dump` from a played profile. Each family of keys (the key with its numbers taken
out) is damaged with the chance SHARE (default 0.3): wrong types, negatives, huge numbers, NaN and infinities, empty and
overlong strings, and codes that do not exist; every other key keeps its value. The script then goes through the title, the lobby and a run.
"""

import random
import re
import sys

INTS = ["-1", "-7", "-2147483648", "2147483647", "0", "1000000000", "99999"]
FLOATS = ["nan", "inf", "-inf", "-1", "-3e38", "3e38", "0.5"]
STRINGS = ["", "x" * 4000, "Nope_1", "Sword_0", "Sword_-3", "Sword_99999999999", "Sword_", "_", "`~^:", "\u00e9\u4e2d",
           "Dragon_Princess_Extra", "None", "12", "nan"]


def garbled(key, value, chance):
    """One `set` line that damages the key, of a kind that fits its value now or of a wrong kind."""
    looks_int = re.fullmatch(r"-?\d+", value) is not None
    looks_float = not looks_int and re.fullmatch(r"-?[\d.]+(E[-+]?\d+)?", value) is not None
    kind = chance.random()
    if kind < 0.2:  # the wrong type
        if looks_int or looks_float:
            return f"set String {key} {chance.choice(STRINGS[:9])}"
        return f"set Int {key} {chance.choice(INTS)}"
    if looks_int:
        return f"set Int {key} {chance.choice(INTS)}" if kind < 0.7 else f"set Float {key} {chance.choice(FLOATS)}"
    if looks_float:
        return f"set Float {key} {chance.choice(FLOATS)}"
    if value and kind < 0.5:  # a damaged piece of the real value
        cut = chance.randrange(len(value) + 1)
        return f"set String {key} {value[:cut]}{chance.choice(['', '`', '~', '^', ':', '_9', 'Zz'])}{value[cut + 1:]}"
    return f"set String {key} {chance.choice(STRINGS)}"


def kept(key, value):
    """The `set` line that copies a value as it is."""
    if re.fullmatch(r"-?\d+", value):
        return f"set Int {key} {value}"
    if re.fullmatch(r"-?[\d.]+(E[-+]?\d+)?", value):
        return f"set Float {key} {value}"
    return f"set String {key} {value}"


def main():
    dump, seed = sys.argv[1], int(sys.argv[2])
    share = float(sys.argv[3]) if len(sys.argv) > 3 else 0.3
    chance = random.Random(seed)
    with open(dump) as file:
        store = dict(line.rstrip("\n").split("=", 1) for line in file if "=" in line)
    families = {}
    for key in store:
        families.setdefault(re.sub(r"\d+", "N", key), []).append(key)
    lines = []
    for family in sorted(families):
        damaged = chance.random() < share
        for key in families[family]:
            lines.append(garbled(key, store[key], chance) if damaged and chance.random() < 0.5 else kept(key, store[key]))
    for line in lines:
        print(line.replace("\n", " "))
    print("scene Title\nmonkey 400\nscene Home\nmonkey 800\nscene Stage\nmonkey 800\nstats")


if __name__ == "__main__":
    main()
