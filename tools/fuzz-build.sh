#!/usr/bin/env bash
# Builds the libFuzzer harnesses of fuzz/ with clang into build-fuzz/, as the
# README says, and runs each once over its seeds (fuzz/seeds/<harness>): no
# fuzzing, only the proof that they build, link and start. tools/test.sh
# runs it, so CI sees the fuzz build.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs="${TARVIK_JOBS:-$(nproc)}"
# TARVIK_CMAKE_ARGS adds options to the configuration (e.g. -DTARVIK_WERROR=ON).
# shellcheck disable=SC2086
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DTARVIK_BUILD_FUZZERS=ON -DTARVIK_BUILD_TESTS=OFF \
  -DTARVIK_BUILD_BENCH=OFF ${TARVIK_CMAKE_ARGS:-} >/dev/null
cmake --build build-fuzz -j"$jobs" --target fuzzers
log=$(mktemp)
trap 'rm -f "$log"' EXIT
for seeds in fuzz/seeds/*/; do
  harness=$(basename "$seeds")
  if ! "build-fuzz/fuzz/fuzz_$harness" -runs=0 "$seeds" >"$log" 2>&1; then
    echo "fuzz-build: fuzz_$harness failed on its seeds:" >&2
    tail -30 "$log" >&2
    exit 1
  fi
done
echo "fuzz-build: every harness builds and passes its seeds"
