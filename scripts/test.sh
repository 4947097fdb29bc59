#!/usr/bin/env bash
# Builds everything with warnings as errors and runs every test headless: once as shipped, once
# under AddressSanitizer and UndefinedBehaviorSanitizer with the fuzz targets, which then run for
# a bounded time each (FUZZ_SECONDS, 30 unless set). A test that hangs fails after 10 minutes.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

scripts/install-deps.sh test

cmake -S . -B build/ci -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZENDARO_WERROR=ON
cmake --build build/ci --parallel "$jobs"
ctest --test-dir build/ci --output-on-failure --parallel "$jobs" --timeout 600

CC=clang CXX=clang++ cmake -S . -B build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DZENDARO_WERROR=ON -DZENDARO_SANITIZE=ON -DZENDARO_FUZZ=ON -DZENDARO_BUILD_BENCH=OFF \
  -DFUZZ_SECONDS="${FUZZ_SECONDS:-30}"
cmake --build build/sanitize --parallel "$jobs"
ctest --test-dir build/sanitize --output-on-failure --parallel "$jobs" --timeout 600
