#!/usr/bin/env bash
# Runs the pickers' tests on X11 under a window manager, where the window
# system places and sizes the lists under the boxes itself (the suite runs
# them on the offscreen platform): a virtual X server and a small window
# manager from Debian (apt-get install xvfb openbox), on a display of its
# own, ended with the script. Arguments go to the test program.
set -euo pipefail
cd "$(dirname "$0")/.."
display=":$((200 + RANDOM % 700))"
Xvfb "$display" -screen 0 1600x1000x24 -nolisten tcp &
server=$!
trap 'kill "$server" ${manager:+"$manager"} 2>/dev/null || true' EXIT
for _ in $(seq 50); do DISPLAY=$display xdpyinfo >/dev/null 2>&1 && break; sleep 0.1; done
DISPLAY=$display openbox &
manager=$!
sleep 1
DISPLAY=$display QT_QPA_PLATFORM=xcb build/tests/shell_tests \
  --gtest_filter='PickerBoxTest.*:PickerByKeysTest.*:NamesByKeysTest.*:PlacesByKeysTest.*' "$@"
