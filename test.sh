#!/bin/bash
# Installs what is missing, builds everything into build/ and runs the tests; then plays under the sanitizers and lints.
# With options, only the tests that they choose are run. They go to ctest: ./test.sh -R Store
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh --tests
cmake --preset release
cmake --build --preset release --target all benchmarks
if (($# > 0)); then
  exec ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
fi
ctest --preset release --parallel "$(nproc)" --no-tests=error

cmake --preset sanitize
cmake --build --preset sanitize --target playtest battle_tests
ctest --preset sanitize --parallel "$(nproc)" --no-tests=error --label-regex soak
build/sanitize/battle_tests --gtest_brief=1 --gtest_filter='*Soak*'

tools/lint.sh
