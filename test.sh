#!/bin/bash
# Installs what is missing, builds everything into build/ and runs the tests. Options go to ctest: ./test.sh -R Store
set -euo pipefail
cd "$(dirname "$0")"

tools/setup.sh --tests
cmake --preset release
cmake --build --preset release --target all benchmarks
ctest --preset release --parallel "$(nproc)" --no-tests=error "$@"
