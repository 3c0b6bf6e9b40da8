#!/bin/sh
# Builds the game twice (optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test of both builds. Tests start their own X server, so no display is needed.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVI_SANITIZE=ON -DTOVI_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --output-on-failure
