#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test headless.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDARO_WERROR=ON
cmake --build build/ci --parallel "$(nproc)"
ctest --test-dir build/ci --output-on-failure --parallel "$(nproc)"
