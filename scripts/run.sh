#!/usr/bin/env bash
# Sets up what is missing, builds, and starts the program from its own folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)"
cd build/program
exec ./Tallimore
