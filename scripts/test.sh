#!/usr/bin/env bash
# Sets up what is missing, builds, runs every test, lets a random child loose
# on the whole program under the sanitizers, and fuzzes each reader of outside
# files for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
# The random child in a build of its own with the address and undefined-
# behaviour sanitizers: only what it needs, on the data the first build drew.
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMORE_SANITIZERS=ON \
  -DTALLIMORE_TEST_PROGRAM_DIR="$PWD/build/program" >/dev/null
cmake --build build-asan -j"$(nproc)" --target RandomChild
ctest --test-dir build-asan -R '^RandomChild' --output-on-failure -j"$(nproc)"
bash scripts/fuzz.sh --repeat
