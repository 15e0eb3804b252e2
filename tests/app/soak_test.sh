#!/bin/bash
# Usage: soak_test.sh PLAYTEST SCRIPT SEED
# Plays a script from a fresh profile; the game must count no error, and miss or clip nothing.
set -euo pipefail
profile=$(mktemp -d)
trap 'rm -rf "$profile"' EXIT

stats=$({ cat "$2" && echo stats; } | "$1" --profile "$profile" --seed "$3" | tail -n 1)
echo "$stats"
[[ $stats == *'"errors":0,"missing_assets":[],"missing_texts":[],"clipped_texts":[]'* ]]
