#!/bin/bash
# The program's command line with no display to be had (no DISPLAY, no
# WAYLAND_DISPLAY, the X11 platform asked for): --help and --version answer
# on standard output with exit 0, an unknown option or a second file is told
# on standard error with exit 2, and none of them opens a window or needs
# one. One horoscope file is taken: the program starts (on the offscreen
# platform here) with a file it cannot read too, which its window tells.
#
#     tests/tools/program-arguments.sh <program> <project version>
set -uo pipefail

program=$1
version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0

# argument | exit code | standard output holds | standard error holds
cases=(
  "--help|0|Usage: tarvik [FILE.TVK]|"
  "-h|0|Usage: tarvik|"
  "--version|0|tarvik (Tarvik) $version|"
  "--version --help|0|tarvik (Tarvik) $version|"
  "person.TVK --version|0|tarvik (Tarvik) $version|"
  "--verbose|2||tarvik: unknown option '--verbose'"
  "person.TVK --verbose|2||tarvik: unknown option '--verbose'"
  "ravi.TVK asha.TVK|2||tarvik: unexpected argument 'asha.TVK': one horoscope file at a time"
  "-- -ravi.TVK asha.TVK|2||tarvik: unexpected argument 'asha.TVK'"
  "-platform|2||tarvik: unknown option '-platform'"
)
for case in "${cases[@]}"; do
  IFS='|' read -r args code stdout stderr <<<"$case"
  # shellcheck disable=SC2086 # the arguments are split as a shell splits them
  (cd "$out" && exec env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb HOME="$out" \
     timeout 20 "$program" $args) >"$out/stdout" 2>"$out/stderr"
  got=$?
  problem=
  if [ "$got" != "$code" ]; then
    problem="exit $got instead of $code"
  elif [ -n "$stdout" ] && ! grep -qF -- "$stdout" "$out/stdout"; then
    problem="standard output lacks '$stdout'"
  elif [ -z "$stdout" ] && [ -s "$out/stdout" ]; then
    problem="wrote to standard output"
  elif [ -n "$stderr" ] && ! grep -qF -- "$stderr" "$out/stderr"; then
    problem="standard error lacks '$stderr'"
  elif [ -z "$stderr" ] && [ -s "$out/stderr" ]; then
    problem="wrote to standard error"
  fi
  if [ -n "$problem" ]; then
    echo "program-arguments: tarvik $args: $problem" >&2
    echo "  stdout: $(head -c 300 "$out/stdout")" >&2
    echo "  stderr: $(head -c 300 "$out/stderr")" >&2
    failures=$((failures + 1))
  fi
done

# A horoscope file, as a file manager gives it (one the program cannot read
# here): the program starts and opens its databases all the same.
source "$(dirname "$0")/started-program.sh"
printf 'Horo\r\n' >"$out/ravi.TVK"
if ! opens_installed_databases "$program" "$(dirname "$program")" "$out/home" "$out/ravi.TVK"; then
  echo "program-arguments: tarvik $out/ravi.TVK did not start" >&2
  failures=$((failures + 1))
fi
[ "$failures" -eq 0 ] && echo "program-arguments: every case holds"
exit $((failures > 0))
