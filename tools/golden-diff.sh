#!/bin/bash
# Shows how the golden page records moved, each changed line under its page
# kind (the file: golden/<key>.txt, golden/match-<key>.txt, golden/sheets.txt
# for the print runs' sheet numbers) and its run (the hunk's header: the
# record's "=== <run>" line), with no lines of context:
#
#     tools/golden-diff.sh                  # the working tree against HEAD
#     tools/golden-diff.sh main             # against another commit
#     tools/golden-diff.sh --stat main...   # any option of git diff
#
# .gitattributes marks the records with the diff driver "golden"; its hunk
# header is set here, or once for every git diff in the checkout with
#     git config diff.golden.xfuncname '^=== ([^:]*):'
set -euo pipefail
cd "$(git rev-parse --show-toplevel)"
exec git -c 'diff.golden.xfuncname=^=== ([^:]*):' diff -U0 "$@" -- tests/readings/data/golden
