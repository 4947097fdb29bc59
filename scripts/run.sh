#!/usr/bin/env bash
# Builds the program and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh run
# Only what goes wrong, and a line per target built.
cmake -S . -B build/release --log-level=NOTICE -DCMAKE_RULE_MESSAGES=OFF \
  -DCMAKE_BUILD_TYPE=Release -DZENDARO_BUILD_TESTS=OFF -DZENDARO_BUILD_BENCH=OFF
cmake --build build/release --parallel "$(nproc)"
exec build/release/app/dimensioni-zendaro
