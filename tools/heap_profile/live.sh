#!/bin/bash
# Records, with heaptrack, the heap that playtest holds at the moment its commands are done, by call site: the process
# is stopped there, before anything is freed, so every allocation still live counts as a leak.
#   tools/heap_profile/live.sh OUTPUT COMMANDS [PLAYTEST ARGUMENTS...]
# OUTPUT.gz is heaptrack's file and OUTPUT.stacks one line per call stack with its live bytes; compare two of them with
# tools/heap_profile/compare.py. A build with -g names lines as well as functions.
set -euo pipefail
(($# >= 2)) || { sed -n 2,6p "$0" >&2; exit 2; }
output=$1 commands=$2
shift 2
cd "$(dirname "$0")/../.."
heaptrack_lib=$(dirname "$(readlink -f "$(command -v heaptrack)")")/../lib/heaptrack

work=$(mktemp -d)
trap 'exec 3>&-; kill "$game" 2>/dev/null || true; rm -rf "$work"' EXIT
mkfifo "$work/commands" "$work/trace"
"$heaptrack_lib/libexec/heaptrack_interpret" <"$work/trace" | gzip -c >"$output.gz" &
interpreter=$!
LD_PRELOAD=$heaptrack_lib/libheaptrack_preload.so DUMP_HEAPTRACK_OUTPUT=$work/trace \
  "${PLAYTEST:-build/playtest}" "$@" <"$work/commands" >"$work/answers" &
game=$!
# The commands stay open, so that the game waits for more once it has answered them all.
exec 3>"$work/commands"
printf '%b\nstats\n' "$commands" >&3
until grep -q '^{"scene"' "$work/answers"; do
  kill -0 "$game" 2>/dev/null || { cat "$work/answers" >&2; exit 1; }
  sleep 1
done
kill -KILL "$game"
{ wait "$game"; } 2>/dev/null || true
wait "$interpreter"
heaptrack_print -f "$output.gz" --flamegraph-cost-type leaked -F "$output.stacks" -p 0 -a 0 -T 0 >/dev/null
grep '^{"scene"' "$work/answers"
