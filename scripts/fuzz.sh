#!/usr/bin/env bash
# Builds the fuzz targets (clang, libFuzzer, address and undefined-behaviour
# sanitizers) into build-fuzz/ and runs them all at once, each for the given
# number of seconds (default 60). New inputs go to build-fuzz/corpus/<target>,
# crashes and slow inputs to build-fuzz/artifacts/. Fails when one is found.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [seconds]" >&2; exit 2 ;;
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
  seeds=("${lines[@]:1}")
  mkdir -p "$out/corpus/$name"
  # An input may take 20 s (a hang; slowness is for the bench) and one
  # allocation 512 MiB before it counts as a fault.
  QT_QPA_PLATFORM=offscreen "$program" \
    -max_total_time="$seconds" -timeout=20 -malloc_limit_mb=512 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 \
    -artifact_prefix="$out/artifacts/$name-" \
    "$out/corpus/$name" "${seeds[@]}" >"$out/logs/$name.log" 2>&1 &
  names+=("$name")
  pids+=("$!")
done

failed=0
for i in "${!names[@]}"; do
  if wait "${pids[$i]}"; then
    log="$out/logs/${names[$i]}.log"
    runs="$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    rate="$(grep -o 'stat::average_exec_per_sec: *[0-9]*' "$log" | grep -o '[0-9]*$' || true)"
    echo "fuzz ${names[$i]}: ${runs:-?} runs in ${seconds} s (${rate:-?} a second), nothing found"
  else
    failed=1
    echo "fuzz ${names[$i]}: FOUND A FAULT (log: $out/logs/${names[$i]}.log)"
    tail -n 40 "$out/logs/${names[$i]}.log"
  fi
done
if [ "$failed" -ne 0 ]; then
  echo "Inputs that failed are in $out/artifacts/; add them to tests/pictures/regression/."
fi
exit "$failed"
