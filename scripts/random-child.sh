#!/usr/bin/env bash
# A random child drives the whole program for as long as one likes, under the
# address and undefined-behaviour sanitizers (build-asan/, on the data of
# build/). A failing run names its seed and step; run that seed again to see
# it once more.
#   scripts/random-child.sh [steps in all, default 1000000] [first seed, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
total="${1:-1000000}"
first="${2:-1}"
case "$total$first" in
  *[!0-9]*) echo "usage: scripts/random-child.sh [steps] [first seed]" >&2; exit 2 ;;
esac
per_seed=2000
seeds=$(( (total + per_seed - 1) / per_seed ))
last=$(( first + seeds - 1 ))

bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" --target assets
cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALLIMORE_SANITIZERS=ON \
  -DTALLIMORE_TEST_PROGRAM_DIR="$PWD/build/program" >/dev/null
cmake --build build-asan -j"$(nproc)" --target RandomChild

# The seeds in parallel, one share per core.
jobs="$(nproc)"
share=$(( (seeds + jobs - 1) / jobs ))
pids=()
for (( from = first; from <= last; from += share )); do
  to=$(( from + share - 1 < last ? from + share - 1 : last ))
  QT_QPA_PLATFORM=offscreen ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    RANDOM_CHILD_SEEDS="$from-$to" RANDOM_CHILD_STEPS="$per_seed" \
    build-asan/tests/child/RandomChild >"build-asan/random-child-$from.log" 2>&1 &
  pids+=("$!:$from")
done
failed=0
for entry in "${pids[@]}"; do
  if ! wait "${entry%%:*}"; then
    failed=1
    echo "random child: FAILED, log build-asan/random-child-${entry##*:}.log"
    grep -m5 'RandomChild:' "build-asan/random-child-${entry##*:}.log" || true
  fi
done
echo "random child: seeds $first-$last, $per_seed steps each: $([ "$failed" = 0 ] && echo 'nothing found' || echo 'see above')"
exit "$failed"
