#!/bin/bash
# Checks the formatting, the order of the layers and the clang-tidy set. Needs a configured build/.
set -euo pipefail
cd "$(dirname "$0")/.."

find src tests tools benchmarks -name '*.h' -o -name '*.cpp' | xargs -P "$(nproc)" -n 40 clang-format --dry-run --Werror

# A folder may include only itself and the folders before it in CMakeLists.txt.
read -ra layers < <(sed -n 's/^set(layers \(.*\))$/\1/p' CMakeLists.txt)
for index in "${!layers[@]}"; do
  forbidden=$(IFS='|' && echo "${layers[*]:index+1}")
  ((index == 0)) || forbidden+="${forbidden:+|}SDL|sqlite3|sodium|libpq"
  if grep -rnE "^#include (\"($forbidden)/|<($forbidden)[^>]*\.h>)" "src/${layers[index]}"; then
    echo "These includes go against the order of the layers." >&2
    exit 1
  fi
done

# GCC's precompiled headers mean nothing to clang.
mkdir -p build/lint
sed -E 's/ -Winvalid-pch| -include [^ ]+| -Werror| -Wno-restrict//g' build/compile_commands.json >build/lint/compile_commands.json
# Each batch drops its own progress lines, as the batches' output would otherwise interleave mid-line.
# shellcheck disable=SC2016
find src tools -name '*.cpp' | xargs -P "$(nproc)" -n 4 bash -c 'set -o pipefail
  clang-tidy-19 -p build/lint --quiet "$@" 2>&1 | { grep -vE "warnings? generated|Processing file" || true; }' clang-tidy
