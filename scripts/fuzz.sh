#!/bin/sh
# Builds the fuzz targets with clang and libFuzzer (with the address and undefined-behaviour
# sanitizers) and runs each for a while, by default 60 seconds: ./scripts/fuzz.sh [SECONDS]
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
seconds="${1:-60}"
build=build/fuzz
CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_WITH_QT=OFF \
  -DORVO_WITH_BENCH=OFF -DORVO_FUZZ=ON -DORVO_SANITIZE=address,undefined
cmake --build "$build" --target module_data buffer_reply module_file late_binding settings_text
for target in module_data buffer_reply module_file late_binding settings_text; do
  mkdir -p "$build/corpus/$target"
  "$build/bin/$target" -max_total_time="$seconds" -timeout=10 "$build/corpus/$target" "fuzz/corpus/$target"
done
