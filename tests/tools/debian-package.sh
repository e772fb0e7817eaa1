#!/bin/bash
# The Debian packages of the build (cpack -G DEB), as a distribution gets
# them: tarvik_<version>_<arch>.deb with the program, tarvik-tools with
# chartdump and renderpages, and tarvik-data_<version>_all.deb with the
# databases and the ephemeris table, on which the other two depend at their
# own version. The executables are stripped, hardened as Debian's own
# (stack protector, checked library calls, PIE, relocations read-only and
# bound at start) and carry no .comment section; the dependencies are those
# of their shared libraries, resolvable from the system's package sources;
# each package's documents hold the copyright file, with the licence in
# full, and a Debian changelog; lintian finds no error and no warning but the
# maintainer's missing address. Unpacked into a temporary root, the program
# starts and opens the databases there, chartdump computes a panchang from
# them, the AppStream file validates and carries the project's version, the
# manual pages read without a warning, and the documents name the licence
# and the data's sources. Then apt upgrades the packages of every recorded
# release (tests/tools/data/releases) to these in a root of its own, and the
# program starts there (tests/tools/package-upgrade.sh). Nothing is
# installed on the system.
#
#     tests/tools/debian-package.sh <build folder> <project version> <source folder> [hardened|unhardened]
#
# A build made without the hardening flags (the sanitizer build) is packaged
# and checked all the same, but for the hardening.
set -euo pipefail

build=$1
version=$2
source=$3
hardening=${4:-hardened}
cpack=${CPACK_COMMAND:-cpack}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

fail() { echo "debian-package: $*" >&2; exit 1; }

for tool in dpkg-deb dpkg-shlibdeps appstreamcli readelf nm groff; do
  command -v "$tool" >/dev/null || fail "$tool is missing (tools/setup-debian.sh installs it)"
done

(cd "$build" && "$cpack" -G DEB -B "$out") >"$out/cpack.log" 2>&1 || fail "cpack failed: $(cat "$out/cpack.log")"
arch=$(dpkg --print-architecture)
program=$out/tarvik_${version}_${arch}.deb
tools=$out/tarvik-tools_${version}_${arch}.deb
data=$out/tarvik-data_${version}_all.deb
for deb in "$program" "$tools" "$data"; do
  [ -f "$deb" ] || fail "no $(basename "$deb"): $(ls "$out")"
done

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$program" Package)" = tarvik ] || fail "the program's package is called $(field "$program" Package)"
[ "$(field "$tools" Package)" = tarvik-tools ] || fail "the tools' package is called $(field "$tools" Package)"
[ "$(field "$data" Package)" = tarvik-data ] || fail "the data's package is called $(field "$data" Package)"
[ "$(field "$data" Architecture)" = all ] || fail "the data's package is for $(field "$data" Architecture), not all"
for deb in "$program" "$tools" "$data"; do
  [ "$(field "$deb" Version)" = "$version" ] || fail "$(basename "$deb") has the version $(field "$deb" Version)"
done
# Dependencies found from the shared libraries, and the fonts of the pages.
for dep in 'libc6 (>=' 'libqt6widgets6 (>=' 'libqt6printsupport6 (>=' 'libcairo2 (>=' 'fonts-noto-core'; do
  [[ $(field "$program" Depends) == *"$dep"* ]] || fail "the program does not depend on $dep: $(field "$program" Depends)"
done
# renderpages draws the pages in the same fonts.
[[ $(field "$tools" Depends) == *fonts-noto-core* ]] || fail "the tools do not depend on their fonts: $(field "$tools" Depends)"
for deb in "$program" "$tools"; do
  [[ $(field "$deb" Depends) == *"tarvik-data (= $version)"* ]] ||
    fail "$(basename "$deb") does not depend on the databases of its version: $(field "$deb" Depends)"
done
[[ $(field "$tools" Depends) != *"tarvik (="* ]] || fail "the tools depend on the program: $(field "$tools" Depends)"
[ -z "$(field "$data" Depends)" ] || fail "the data depend on $(field "$data" Depends)"

# Resolvable from the system's package sources (a simulation: nothing is installed).
if command -v apt-get >/dev/null && compgen -G '/var/lib/apt/lists/*_Packages*' >/dev/null; then
  apt-get install --simulate --no-install-recommends "$program" "$tools" "$data" >"$out/apt.log" 2>&1 ||
    fail "apt cannot install the packages: $(tail -5 "$out/apt.log")"
fi

root=$out/root
dpkg -x "$program" "$root"
dpkg-deb -c "$program" | grep -q 'usr/bin/chartdump' && fail "the tools are in the program's package"
dpkg-deb -c "$program" | grep -q 'usr/share/tarvik/' && fail "the databases are in the program's package"
for f in usr/bin/tarvik usr/share/applications/tarvik.desktop usr/share/icons/hicolor/scalable/apps/tarvik.svg \
         usr/share/mime/packages/tarvik.xml \
         usr/share/metainfo/io.github.tarvik.Tarvik.metainfo.xml usr/share/man/man1/tarvik.1.gz \
         usr/share/doc/tarvik/README.md usr/share/doc/tarvik/copyright usr/share/doc/tarvik/changelog.gz; do
  [ -f "$root/$f" ] || fail "$f is not in the program's package"
done
dpkg -x "$tools" "$root"
for f in usr/bin/chartdump usr/bin/renderpages usr/share/man/man1/chartdump.1.gz \
         usr/share/man/man1/renderpages.1.gz usr/share/doc/tarvik-tools/copyright \
         usr/share/doc/tarvik-tools/changelog.gz; do
  [ -f "$root/$f" ] || fail "$f is not in the tools' package"
done
dpkg-deb -c "$data" | grep -q 'usr/bin/' && fail "executables are in the data's package"
dpkg -x "$data" "$root"
for f in usr/share/tarvik/Tarvik-Dat.MDB usr/share/tarvik/Tarvik-Def.MDB usr/share/tarvik/Tarvik-Zyv.mdb \
         usr/share/tarvik/Tarvik-Eph.dat usr/share/doc/tarvik-data/copyright \
         usr/share/doc/tarvik-data/changelog.gz; do
  [ -f "$root/$f" ] || fail "$f is not in the data's package"
done
for package in tarvik tarvik-tools tarvik-data; do
  zcat "$root/usr/share/doc/$package/changelog.gz" | head -1 | grep -q "^$package ($version) " ||
    fail "the changelog of $package does not begin with its release $version"
done

# Hardened as Debian's packages are: a position-independent executable,
# relocations read-only and all bound at start, the stack protector and the
# checked library calls linked in; no debug information and no .comment.
for exe in tarvik chartdump renderpages; do
  file=$root/usr/bin/$exe
  if [ "$hardening" != hardened ]; then
    echo "debian-package: usr/bin/$exe is of a build without the hardening flags; they are not checked"
    continue
  fi
  readelf -h "$file" | grep -q 'Type: *DYN' || fail "usr/bin/$exe is no position-independent executable"
  readelf -lW "$file" | grep -q 'GNU_RELRO' || fail "usr/bin/$exe has no read-only relocations (RELRO)"
  readelf -dW "$file" | grep -Eq 'BIND_NOW|FLAGS_1.*NOW' || fail "usr/bin/$exe does not bind at start (BIND_NOW)"
  # (Kept in a file: grep -q ends before nm, which pipefail would take for a failure.)
  nm -D "$file" >"$out/symbols"
  grep -qw '__stack_chk_fail' "$out/symbols" || fail "usr/bin/$exe has no stack protector"
  grep -Eq ' U __[a-z_]+_chk(@|$)' "$out/symbols" || fail "usr/bin/$exe calls no checked library function"
  if readelf -SW "$file" | grep -q '\.debug_'; then
    fail "usr/bin/$exe carries debug information"
  fi
  if readelf -SW "$file" | grep -q ' \.comment '; then
    fail "usr/bin/$exe carries a .comment section"
  fi
done

# lintian's errors and warnings, all of them but the maintainer's address,
# which the project has not yet (in the Maintainer field and the changelog's
# trailer).
if command -v lintian >/dev/null; then
  lintian --pedantic -I --suppress-tags malformed-contact,bogus-mail-host-in-debian-changelog \
          --fail-on error,warning \
          "$program" "$tools" "$data" >"$out/lintian.log" 2>&1 ||
    fail "lintian: $(grep -E '^[EW]:' "$out/lintian.log" || cat "$out/lintian.log")"
else
  echo "debian-package: lintian is missing, the packages are not checked by it (tools/setup-debian.sh installs it)"
fi

metainfo=$root/usr/share/metainfo/io.github.tarvik.Tarvik.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$out/appstream.log" 2>&1 ||
  fail "the AppStream file is not valid: $(cat "$out/appstream.log")"
appstreamcli validate-tree --no-net "$root" >"$out/appstream.log" 2>&1 ||
  fail "the AppStream file and the desktop entry do not agree: $(cat "$out/appstream.log")"
grep -q "<release version=\"$version\"" "$metainfo" || fail "the AppStream release is not $version"

for page in tarvik chartdump renderpages; do
  warnings=$(zcat "$root/usr/share/man/man1/$page.1.gz" | LC_ALL=C.UTF-8 groff -man -ww -z 2>&1) ||
    fail "the manual page $page.1 cannot be read"
  [ -z "$warnings" ] || fail "the manual page $page.1: $warnings"
done

source "$(dirname "$0")/licence-in-copyright.sh"
for package in tarvik tarvik-tools tarvik-data; do
  licence_in_copyright "$root/usr/share/doc/$package/copyright" "$source/LICENSE" ||
    fail "the copyright file of $package does not hold the licence in full"
done
for credit in 'GeoNames' 'CC-BY-4.0' 'AGPL-3.0-or-later' 'Swiss Ephemeris'; do
  grep -q "$credit" "$root/usr/share/doc/tarvik/copyright" || fail "the copyright file does not name $credit"
done

source "$(dirname "$0")/started-program.sh"
opens_installed_databases "$root/usr/bin/tarvik" "$root/usr/share/tarvik" "$out/home" ||
  fail "the packaged program did not open the databases of usr/share/tarvik"
# Given a horoscope file, as a file manager starts it: one it cannot read
# is told, and the window opens all the same.
printf 'Horo\r\n' >"$out/ravi.TVK"
opens_installed_databases "$root/usr/bin/tarvik" "$root/usr/share/tarvik" "$out/home" "$out/ravi.TVK" ||
  fail "the packaged program given a horoscope file did not start"
# The desktop's caches as the system's triggers (shared-mime-info,
# desktop-file-utils) make them on installing: a .TVK file is a horoscope,
# opened with Tarvik.
if command -v update-mime-database >/dev/null && command -v update-desktop-database >/dev/null; then
  update-mime-database "$root/usr/share/mime" >/dev/null 2>&1 || fail "update-mime-database failed on the package's type"
  update-desktop-database "$root/usr/share/applications" || fail "update-desktop-database failed on the package's entry"
  source "$(dirname "$0")/horoscope-type.sh"
  opens_horoscope_files "$root/usr" "$out/desktop" || fail "the packaged program does not open horoscope files"
else
  echo "debian-package: update-mime-database or update-desktop-database is missing; the type of .TVK files is not checked"
fi
panchang=$(cd / && env -u TARVIK_BIN_DIR "$root/usr/bin/chartdump" --date 15-08-1980 --time 10:30:00 \
             --lat 28N39 --lon 77E13 --zone 82E30 --panchang) || fail "the packaged chartdump failed"
[[ $panchang == *'"Panchang"'* ]] || fail "no panchang from the packaged databases: $panchang"

# apt upgrades the packages of every release recorded in
# tests/tools/data/releases to these, in a root of its own, and the program
# starts there (tests/tools/package-upgrade.sh).
if command -v apt-get >/dev/null && command -v dpkg-scanpackages >/dev/null; then
  source "$(dirname "$0")/package-upgrade.sh"
  for record in "$source"/tests/tools/data/releases/*/; do
    upgrades_from_release "${record%/}" "$program" "$tools" "$data" "$root" "$out/upgrade" ||
      fail "the packages of $(basename "$record") are not upgraded to these"
  done
else
  echo "debian-package: apt-get or dpkg-scanpackages is missing; the upgrade from the last release is not checked"
fi
echo "debian-package: $(basename "$program"), $(basename "$tools") and $(basename "$data") hold"
