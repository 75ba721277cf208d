#!/bin/sh
# Builds everything with the address and undefined-behaviour sanitizers and runs every test.
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"
cmake -S . -B build/sanitized -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVO_WERROR=ON -DORVO_WITH_BENCH=OFF \
  -DORVO_SANITIZE=address,undefined
cmake --build build/sanitized -j "$jobs"
ctest --test-dir build/sanitized --output-on-failure -j "$jobs"
