# Sourced by the tests of an installation: whether a copyright file holds
# the licence's full text after the licence's address, each line indented
# by a blank and an empty one written " ." (Debian's machine-readable form).
#
#     licence_in_copyright <copyright file> <licence file>

licence_in_copyright() {
  local copyright=$1 licence=$2 at lines
  at=$(grep -n -x -F ' https://www.gnu.org/licenses/agpl-3.0.html.' "$copyright" | head -1 | cut -d: -f1)
  [ -n "$at" ] || return 1
  lines=$(sed -n '$=' "$licence")
  # After the address, " ." and then the licence, line for line.
  cmp -s <(sed -n "$((at + 1)),$((at + 1 + lines))p" "$copyright") \
         <(echo ' .'; sed -e 's/^$/./' -e 's/^/ /' -e '$a\' "$licence")
}
