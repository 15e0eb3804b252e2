#!/bin/bash
# Installs what is missing, builds the game into build/ and runs it with the given options.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

# In a subshell, so that relative paths among the options still mean what the caller meant.
(
  cd "$root"
  tools/setup.sh
  [[ -f build/build.ninja ]] || cmake --preset release
  cmake --build --preset release --target tormalune playtest
) >&2 </dev/null

exec "$root/build/tormalune" "$@"
