#!/bin/sh
# Sets up a fresh Debian machine, builds everything with warnings as errors and runs every test,
# then does the same under the address, undefined-behaviour and leak sanitizers.
# ORVO_JOBS bounds the parallel jobs (the number of processors unless set).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="${ORVO_JOBS:-$(nproc)}"
cmake -S . -B build/ci -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVO_WERROR=ON
cmake --build build/ci -j "$jobs"
ctest --test-dir build/ci --output-on-failure -j "$jobs"
./scripts/test-sanitized.sh
