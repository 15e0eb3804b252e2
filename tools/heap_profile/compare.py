#!/usr/bin/env python3
"""Live bytes by the innermost of the game's own functions in each call stack, from two or more OUTPUT.stacks files of
tools/heap_profile/live.sh, sorted by how much they changed from the first to the last (or, of one file, by size).

  tools/heap_profile/compare.py [--depth N] [--rows N] FIRST.stacks ... LAST.stacks
"""
import argparse
import collections
import re


def live_bytes(path, depth):
    sites = collections.Counter()
    with open(path, errors="replace") as stacks:
        for line in stacks:
            stack, _, size = line.rstrip("\n").rpartition(" ")
            if not size.isdigit():
                continue
            frames = [frame for frame in stack.split(";") if frame]
            own = [frame for frame in frames if "tormalune::" in frame]
            if own:
                site = " < ".join(reversed(own[-depth:]))
            else:
                # The leaf of a library's own stack is often an address, which changes from run to run.
                site = re.sub(r"0x[0-9a-f]+", "0x…", frames[-1] if frames else "?")
            sites[re.sub(r"\(anonymous namespace\)::|tormalune::", "", site)] += int(size)
    return sites


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--depth", type=int, default=1, help="the game's functions that name a call site")
    parser.add_argument("--rows", type=int, default=30)
    parser.add_argument("files", nargs="+")
    arguments = parser.parse_args()
    counts = [live_bytes(path, arguments.depth) for path in arguments.files]
    first = counts[0] if len(counts) > 1 else collections.Counter()
    sites = sorted(set().union(*counts), key=lambda site: -abs(counts[-1][site] - first[site]))
    print(" ".join(f"{index:>12}" for index in range(1, len(counts) + 1)), "      change  site")
    change = sum(counts[-1].values()) - sum(first.values())
    print(" ".join(f"{sum(count.values()):12,}" for count in counts), f"{change:+12,}  all")
    for site in sites[: arguments.rows]:
        counted = " ".join(f"{count[site]:12,}" for count in counts)
        print(counted, f"{counts[-1][site] - first[site]:+12,}  {site[:160]}")


if __name__ == "__main__":
    main()
