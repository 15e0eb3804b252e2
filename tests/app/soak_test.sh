#!/bin/bash
# Usage: soak_test.sh PLAYTEST SCRIPT SEED [damaged]
# Plays a script from a fresh profile; the game must count no error, and miss, clip or break nothing. A damaged profile may
# name pictures that do not exist and overflow its texts, so there only the errors count.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

stats=$({ cat "$2" && echo stats; } | "$1" --profile "$profile" --seed "$3" | tail -n 1)
echo "${stats:0:2000}"
if [[ ${4:-} == damaged ]]; then
  [[ $stats == *'"errors":0,'* ]]
else
  [[ $stats == *'"errors":0,"missing_assets":[],"missing_texts":[],"clipped_texts":[],"broken_words":[]'* ]]
fi
