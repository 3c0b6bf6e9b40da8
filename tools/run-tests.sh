#!/bin/sh
# Builds the game twice (optimised, and with AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test of both builds, then fuzzes every loader for a bounded time (a third build, with clang).
# The soak (label "soak": every level, a hundred rounds) runs in the sanitizer build only, where it is
# the check on memory. Tests start their own X server, so no display is needed.
set -e
cd "$(dirname "$0")/.."
jobs=$(nproc)
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j "$jobs"
ctest --test-dir build -j "$jobs" --output-on-failure -LE soak
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTOVI_SANITIZE=ON -DTOVI_BUILD_BENCH=OFF
cmake --build build-asan -j "$jobs"
ctest --test-dir build-asan -j "$jobs" --output-on-failure
# Each loader's fuzz target for 25 s, all at once; any finding fails the run (tools/run-fuzz.sh).
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
  -DCMAKE_CXX_COMPILER=clang++ -DTOVI_FUZZ=ON -DTOVI_BUILD_TESTS=OFF -DTOVI_BUILD_BENCH=OFF
cmake --build build-fuzz -j "$jobs" --target fuzz_level fuzz_archetype fuzz_registry fuzz_properties \
  fuzz_anim fuzz_tilecollision fuzz_save fuzz_font seed_level
tools/run-fuzz.sh build-fuzz 25
