#!/bin/bash
# Records the Debian packages of a release for the package test, which
# upgrades from every release recorded: each package's control data (its
# control file and any maintainer scripts) and the list of what it holds
# (type, permissions and path of each entry, a link's target), not the
# bytes of its files. Run at each release that changes the packages, on the
# packages as published:
#
#     tests/tools/record-release.sh <package.deb>...
#
# writes tests/tools/data/releases/<version>/<package>.control (and
# <package>.<script>) and <package>.contents.
set -euo pipefail

[ $# -gt 0 ] || { echo "usage: tests/tools/record-release.sh <package.deb>..." >&2; exit 2; }
version=$(dpkg-deb -f "$1" Version)
folder=$(dirname "$0")/data/releases/$version
mkdir -p "$folder"
control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
for deb in "$@"; do
  [ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || { echo "record-release: $deb is not of $version" >&2; exit 1; }
  package=$(dpkg-deb -f "$deb" Package)
  rm -rf "${control:?}"/*
  dpkg-deb -e "$deb" "$control/$package"
  for member in "$control/$package"/*; do
    [ "$(basename "$member")" = md5sums ] || cp "$member" "$folder/$package.$(basename "$member")"
  done
  dpkg-deb -c "$deb" | awk '{ entry = $1 " " $6; if (substr($1, 1, 1) == "l") entry = entry " " $8; print entry }' \
    >"$folder/$package.contents"
  echo "record-release: $package $version in $folder"
done
