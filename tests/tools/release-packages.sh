#!/bin/bash
# Builds stand-ins of a release's Debian packages from their record
# (tests/tools/record-release.sh): the recorded control data and maintainer
# scripts, and every recorded folder, file and link in its place with its
# permissions, each file holding a line that names it. dpkg and apt install,
# upgrade and remove them as the release's own packages: what they decide
# by (names, versions, relations, paths) is the release's. An architecture
# other than "all" is made the host's, so that they install on any host.
#
#     tests/tools/release-packages.sh <record folder> <output folder>
set -euo pipefail

record=$1
out=$2
arch=$(dpkg --print-architecture)
mkdir -p "$out"
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT

# The octal permissions of an "ls -l" mode ("-rwxr-xr-x" is 755).
octal() {
  local mode=$1 value=0 i
  for i in 1 2 3 4 5 6 7 8 9; do
    value=$((value * 2))
    [ "${mode:i:1}" = - ] || value=$((value + 1))
  done
  printf '%o' "$value"
}

for control in "$record"/*.control; do
  package=$(basename "$control" .control)
  root=$stage/$package
  mkdir -p "$root/DEBIAN"
  while read -r mode path target; do
    path=${path#./}
    [ -n "$path" ] || continue
    case $mode in
      d*) mkdir -p "$root/$path" && chmod "$(octal "$mode")" "$root/$path" ;;
      l*) ln -s "$target" "$root/$path" ;;
      -*) echo "$package $(sed -n 's/^Version: //p' "$control"): /$path" >"$root/$path"
          chmod "$(octal "$mode")" "$root/$path" ;;
      *) echo "release-packages: $package.contents: cannot make $mode $path" >&2; exit 1 ;;
    esac
  done <"$record/$package.contents"
  for member in "$record/$package".*; do
    name=${member##*/"$package".}
    [ "$name" = contents ] && continue
    cp "$member" "$root/DEBIAN/$name"
    [ "$name" = control ] || chmod 755 "$root/DEBIAN/$name"
  done
  if ! grep -qx 'Architecture: all' "$root/DEBIAN/control"; then
    sed -i "s/^Architecture: .*/Architecture: $arch/" "$root/DEBIAN/control"
  fi
  dpkg-deb --root-owner-group -Zgzip --build "$root" "$out" >/dev/null
done
