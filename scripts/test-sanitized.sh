#!/bin/sh
# Builds everything with clang, warnings as errors, and the address, undefined-behaviour and leak
# sanitizers, and runs every test, the fuzz corpora among them; with the plain build by g++ in
# scripts/test.sh, both compilers keep the tree clean. The first finding ends the program it
# occurs in, so the test fails.
# ORVO_JOBS bounds the parallel jobs (the number of processors unless set).
set -eu
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="${ORVO_JOBS:-$(nproc)}"
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
CC=clang CXX=clang++ cmake -S . -B build/sanitized-clang -G Ninja -DCMAKE_BUILD_TYPE=Debug -DORVO_WERROR=ON \
  -DORVO_WITH_BENCH=OFF -DORVO_SANITIZE=address,undefined
cmake --build build/sanitized-clang -j "$jobs"
ctest --test-dir build/sanitized-clang --output-on-failure -j "$jobs"
