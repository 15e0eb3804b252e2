#!/bin/bash
# Times the launch of the game to the end of its first drawn frame, as a player's desktop would start it, and prints
# the median of several launches. Needs Xvfb and a C compiler. See probe.c for LAUNCH_STAGES and LAUNCH_SHOT.
#   tools/launch_time/run.sh [--profile DIR] [--launches N] [-- PROGRAM ARGUMENTS...]
# Without --profile each launch gets a fresh one. The default program is build/tormalune.
set -euo pipefail
cd "$(dirname "$0")/../.."

profile=""
launches=9
while (($# > 0)); do
  case $1 in
    --profile) profile=$2; shift 2 ;;
    --launches) launches=$2; shift 2 ;;
    --) shift; break ;;
    *) echo "unknown option $1" >&2; exit 2 ;;
  esac
done
program=("$@")
((${#program[@]} > 0)) || program=(build/tormalune)

work=$(mktemp -d)
trap 'kill "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
cc -O2 -shared -fPIC -o "$work/probe.so" tools/launch_time/probe.c $(sdl2-config --cflags) -ldl
# The server picks a free display itself, so that several timings can run side by side.
Xvfb -displayfd 3 -screen 0 2400x1200x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
server=$!
until [[ -s $work/display ]]; do sleep 0.1; done
sleep 0.5

export DISPLAY=:$(cat "$work/display") SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0
for ((i = 0; i < launches; ++i)); do
  folder=${profile:-$(mktemp -d -p "$work")}
  # With LAUNCH_STAGES the stages go to standard error as they come.
  LAUNCH_START=$(date +%s%N) LD_PRELOAD="$work/probe.so" "${program[@]}" --profile "$folder" 2>&1 >/dev/null |
    if [[ -n ${LAUNCH_STAGES:-} ]]; then tee /dev/stderr; else cat; fi |
    sed -n 's/^launched in \([0-9.]*\) ms$/\1/p'
done | sort -n | awk '{ms[NR] = $1} END {printf "median %.0f ms of %d launches (fastest %.0f, slowest %.0f)\n", ms[int((NR + 1) / 2)], NR, ms[1], ms[NR]}'
