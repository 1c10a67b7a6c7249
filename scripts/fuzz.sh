#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour
# sanitizers) into build-fuzz/ and runs them all at once. Crashes and slow
# inputs go to build-fuzz/artifacts/; the script fails when one is found.
#
#   scripts/fuzz.sh [seconds]   explores for that long (default 60), from the
#                               seeds and what earlier runs learnt, which stays
#                               in build-fuzz/corpus/<target>
#   scripts/fuzz.sh --repeat    tries the same inputs on every run: a fixed
#                               number per target, from a fixed random seed and
#                               the seeds alone, so a fault it finds is one the
#                               code under test brought, not the luck of a run
set -euo pipefail
cd "$(dirname "$0")/.."
repeat=0
seconds=60
case "${1:-}" in
  --repeat) repeat=1 ;;
  '') ;;
  *[!0-9]*) echo "usage: scripts/fuzz.sh [seconds | --repeat]" >&2; exit 2 ;;
  *) seconds="$1" ;;
esac

bash scripts/setup.sh
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_COMPILER=clang++ -DTALLIMORE_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)"

out=build-fuzz
mkdir -p "$out/artifacts" "$out/logs"
names=()
pids=()
for list in "$out"/fuzz-targets/*; do
  name="$(basename "$list")"
  mapfile -t lines <"$list"
  program="${lines[0]}"
  checks="${lines[1]}"
  seeds=("${lines[@]:2}")
  if [ "$repeat" -eq 1 ]; then
    # A fresh folder for what it learns; the time is only a backstop against
    # a machine so loaded that the inputs would take all afternoon.
    work="$out/repeat-corpus/$name"
    rm -rf "$work"
    how=(-seed=1 -runs="$checks" -max_total_time=600)
  else
    work="$out/corpus/$name"
    how=(-max_total_time="$seconds")
  fi
  mkdir -p "$work"
  # An input may take 20 s (a hang; slowness is for the bench) and one
  # allocation 512 MiB before it counts as a fault. Qt's hashes are seeded
  # alike, so the same inputs take the same paths.
  QT_QPA_PLATFORM=offscreen QT_HASH_SEED=0 "$program" \
    "${how[@]}" -timeout=20 -malloc_limit_mb=512 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$name-" \
    "$work" "${seeds[@]}" >"$out/logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=("$!")
done

failed=0
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    log="$out/logs/${names[$i]}.log"
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    rate="$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    cov="$(grep -o 'DONE *cov: *[0-9]* *ft: *[0-9]*' "$log" | grep -o 'cov.*' || true)"
    echo "fuzz ${names[$i]}: ${runs:-?} runs (${rate:-?} a second, ${cov:-cov ?}), nothing found"
  else
    failed=1
    echo "fuzz ${names[$i]}: FOUND A FAULT (log: $out/logs/${names[$i]}.log)"
    tail -n 40 "$out/logs/${names[$i]}.log"
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Inputs that failed are in $out/artifacts/; add them to the target's seeds"
  echo "(fuzz/corpus/<target>/ or tests/pictures/regression/) with a test."
fi
exit "$failed"
