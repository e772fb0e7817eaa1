#!/usr/bin/env bash
# Builds the program with its databases and ephemeris table (no test and no
# benchmark: tools/test.sh builds those) and starts it; any argument goes to
# the program (a horoscope file to open, --help, --version).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/build.sh tarvik
exec build/bin/tarvik "$@"
