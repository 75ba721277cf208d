#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer over a tree instrumented for them (with the
# address and undefined-behaviour sanitizers), runs the targets side by side for a while each, by
# default 60 seconds, and merges the inputs that reached something new into fuzz/corpus, where
# every build replays them as tests:
#   ./scripts/fuzz.sh [SECONDS [TARGET...]]
# ORVO_FUZZ_JOBS bounds how many run at once (the number of processors unless set). A target
# that fails leaves its log and the input in build/fuzz/findings, and the script fails.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
seconds="${1:-60}"
[ $# -gt 0 ] && shift
jobs="${ORVO_FUZZ_JOBS:-$(nproc)}"
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_WITH_BENCH=OFF \
  -DORVO_FUZZ=ON -DORVO_SANITIZE=address,undefined
if [ $# -gt 0 ]; then targets="$*"; else targets="$(cat "$build/fuzz_targets.txt")"; fi
# shellcheck disable=SC2086 # one word per target
cmake --build "$build" -j "$jobs" --target $targets
rm -rf "$build/findings"
mkdir -p "$build/findings" "$build/logs"

# One target: fuzz from its corpus into a scratch folder, then merge into the corpus the fewest
# inputs that reach code it does not reach yet (by edges, not hit counts, so it stays small).
export build seconds
fuzz_one='
  target="$1"
  scratch="$build/scratch/$target"
  log="$build/logs/$target.log"
  mkdir -p "$scratch" "fuzz/corpus/$target"
  if ! "$build/bin/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/findings/$target-" "$scratch" "fuzz/corpus/$target" >"$log" 2>&1; then
    cp "$log" "$build/findings/$target.log"
    echo "$target: FAILED, see $build/findings/$target.log"
    exit 0
  fi
  ran="$(grep -o "cov: [0-9]*" "$log" | tail -n 1), $(grep -o "number_of_executed_units: [0-9]*" "$log" | cut -d" " -f2) runs"
  if ! "$build/bin/$target" -set_cover_merge=1 -use_counters=0 -timeout=10 -rss_limit_mb=2048 \
       "fuzz/corpus/$target" "$scratch" >"$log.merge" 2>&1; then
    cp "$log.merge" "$build/findings/$target.log"
    echo "$target: merge FAILED, see $build/findings/$target.log"
    exit 0
  fi
  echo "$target: $ran, $(grep -o "[0-9]* new files" "$log.merge" | tail -n 1) merged"
'
printf '%s\n' $targets | xargs -P "$jobs" -I '{}' sh -c "$fuzz_one" fuzz_one '{}'
if ls "$build/findings" | grep -q '\.log$'; then
  echo "fuzz.sh: findings in $build/findings" >&2
  exit 1
fi
