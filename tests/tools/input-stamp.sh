#!/bin/bash
# The stamp the ephemeris table and the databases are made from moves with
# the contents of their inputs only: a touched input (a relinked tool, a
# file saved unchanged) leaves it as it was, a changed byte or a new file in
# an input folder rewrites it.
#
#     tests/tools/input-stamp.sh <cmake> <InputStamp.cmake>
set -euo pipefail

cmake=$1
script=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT

mkdir "$dir/folder"
echo "fit" >"$dir/fit.cpp"
echo "row" >"$dir/folder/a.csv"
printf '%s\n' "$dir/fit.cpp" "$dir/folder" >"$dir/inputs"
stamp() { "$cmake" -DSTAMP="$dir/stamp" -DINPUTS="$dir/inputs" -P "$script"; }
old() { touch -d '2000-01-01 00:00' "$dir/stamp"; }
is_old() { [ "$(stat -c %Y "$dir/stamp")" = "$(date -d '2000-01-01 00:00' +%s)" ]; }

status=0
check() { # <what> <expected: kept|moved>
  if is_old; then got=kept; else got=moved; fi
  if [ "$got" != "$2" ]; then
    echo "input-stamp: after $1 the stamp $got, expected $2" >&2
    status=1
  fi
  old
}

stamp; [ -s "$dir/stamp" ] || { echo "input-stamp: no stamp written" >&2; exit 1; }
old
stamp; check "a second run" kept
touch "$dir/fit.cpp" "$dir/folder/a.csv"; stamp; check "touching the inputs" kept
echo "fit2" >"$dir/fit.cpp"; stamp; check "a changed source" moved
echo "row" >"$dir/folder/b.csv"; stamp; check "a new file in a folder" moved
rm "$dir/fit.cpp"; stamp; check "a removed source" moved
exit $status
