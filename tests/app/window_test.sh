#!/bin/bash
# Usage: window_test.sh GAME PLAYTEST
# Starts the real program: its refusals, then a window under Xvfb that is clicked and told to end.
set -euo pipefail
game=$1
playtest=$2
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
unset DISPLAY WAYLAND_DISPLAY XDG_CURRENT_DESKTOP SDL_VIDEODRIVER
# There is no such driver, so this also shows that the game plays on without sound.
export SDL_AUDIODRIVER=none
# The display's libraries keep memory to the end.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAILED: $*" >&2
  exit 1
}

# refuses WORDS OPTION...: the game exits non-zero with one line that holds WORDS.
refuses() {
  local words=$1 said
  shift
  said=$(timeout 60 "$game" "$@" 2>&1) && fail "it started with $*"
  [[ $said == *"$words"* && $said != *$'\n'* ]] || fail "expected one line with '$words', got: $said"
}

stored() { echo "get $2" | "$playtest" --profile "$1"; }

refuses --nonsense --nonsense
refuses --size --size 12
for seed in -1 18446744073709551616 '' 12x; do
  refuses "--seed: \"$seed\" is not a whole number" --seed "$seed"
done
echo '{' >"$scratch/broken.json"
refuses broken.json --settings "$scratch/broken.json"
refuses "no display" --profile "$scratch/profile"

Xvfb -displayfd 3 -screen 0 1280x720x24 3>"$scratch/display" 2>/dev/null &
until [[ -s $scratch/display ]]; do sleep 0.1; done
DISPLAY=:$(<"$scratch/display")
export DISPLAY

"$game" --profile "$scratch/profile" &
running=$!
timeout 60 xdotool search --sync --onlyvisible --name Tormalune >/dev/null

# A tap on the title gives a new player an id. A copy of the profile shows when it has been stored.
for _ in {1..60}; do
  xdotool mousemove 640 600 click 1
  sleep 1
  rm -rf "$scratch/copy"
  cp -r "$scratch/profile" "$scratch/copy"
  id=$(stored "$scratch/copy" SERVER_ID 2>/dev/null) || id=
  [[ -z $id ]] || break
done
[[ -n $id ]] || fail "clicks on the title did nothing"

refuses "already" --profile "$scratch/profile"
kill -TERM $running
wait $running || fail "it did not end cleanly when told to"
[[ $(stored "$scratch/profile" SERVER_ID) == "$id" ]] || fail "the profile lost the player's id"
