#!/usr/bin/env bash
# Builds the fuzz targets (clang with libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each for a fixed time, at most six at once, from its seed corpus in fuzz/corpus/<target>.
# New inputs go to build/fuzz/corpus/<target>; a finding is written to build/fuzz/findings/ and
# fails the script. Usage: scripts/fuzz.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-60}"
jobs="${FUZZ_JOBS:-6}"

cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "${FUZZ_BUILD_JOBS:-$(nproc)}"

mkdir -p build/fuzz/findings build/fuzz/logs
targets=()
for dir in fuzz/corpus/*/; do targets+=("$(basename "$dir")"); done

run() {
  local target="$1"
  mkdir -p "build/fuzz/corpus/$target"
  # Each target uses one process; the regression inputs kept in the seed folder run first.
  "build/fuzz/fuzz/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=4096 \
    -artifact_prefix="build/fuzz/findings/$target-" "build/fuzz/corpus/$target" "fuzz/corpus/$target" \
    >"build/fuzz/logs/$target.log" 2>&1
}

failed=0
running=0
pids=()
names=()
for target in "${targets[@]}"; do
  run "$target" &
  pids+=($!)
  names+=("$target")
  running=$((running + 1))
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
done
for i in "${!pids[@]}"; do
  if ! wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]} found a failure; see build/fuzz/logs/${names[$i]}.log" >&2
    failed=1
  fi
done

# The closing figures: executions per second and the coverage each target reached.
for target in "${targets[@]}"; do
  log="build/fuzz/logs/$target.log"
  cov=$(grep -Eo 'cov: [0-9]+' "$log" | tail -1 | cut -d' ' -f2)
  execs=$(grep -Eo 'stat::average_exec_per_sec: *[0-9]+' "$log" | grep -Eo '[0-9]+$' || true)
  printf 'fuzz: %-16s %8s exec/s  cov %s\n' "$target" "${execs:-?}" "${cov:-?}"
done
exit "$failed"
