#!/usr/bin/env bash
# Sets up what is missing, builds, runs every test, and fuzzes each reader
# of outside files for a short while.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
ctest --test-dir build --output-on-failure -j"$(nproc)"
bash scripts/fuzz.sh 20
