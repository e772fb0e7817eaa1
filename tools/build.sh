#!/usr/bin/env bash
# Configures and builds Tarvik into build/ (executables and databases in build/bin).
#   tools/build.sh            everything: the program, the tools, the tests and the benchmarks
#   tools/build.sh TARGET...  only those targets and what they need (tools/run.sh
#                             builds the program, with its databases and table)
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup-debian.sh
# TARVIK_CMAKE_ARGS adds options to the configuration (e.g. -DTARVIK_WERROR=ON).
# shellcheck disable=SC2086
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo ${TARVIK_CMAKE_ARGS:-}
jobs="${TARVIK_JOBS:-$(nproc)}"
if [ $# -gt 0 ]; then
  targets=()
  for target in "$@"; do
    targets+=(--target "$target")
  done
  cmake --build build -j"$jobs" "${targets[@]}"
else
  cmake --build build -j"$jobs"
fi
