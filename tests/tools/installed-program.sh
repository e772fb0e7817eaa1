#!/bin/bash
# An installation into a fresh prefix: the program in bin/, its databases and
# ephemeris table in share/tarvik/, the desktop entry, its icon and the
# AppStream file where a desktop looks, the type of the horoscope files that
# the desktop entry opens, the manual page and the documents
# (the README, and the copyright file: the data sources with their licences
# and the program's licence in full) in share/doc/tarvik/; the installed program, started from any folder, opens the
# databases of share/tarvik/, and so does the tools' component installed
# beside it (chartdump casts its charts from the table there and reads the
# panchang texts from the databases, and names the table it misses once they
# are moved away).
#
#     tests/tools/installed-program.sh <build folder>
set -euo pipefail

build=$1
cmake=${CMAKE_COMMAND:-cmake}
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() { echo "installed-program: $*" >&2; exit 1; }

"$cmake" --install "$build" --prefix "$prefix" >/dev/null
for f in bin/tarvik share/tarvik/Tarvik-Dat.MDB share/tarvik/Tarvik-Def.MDB share/tarvik/Tarvik-Zyv.mdb \
         share/tarvik/Tarvik-Eph.dat \
         share/applications/tarvik.desktop share/icons/hicolor/scalable/apps/tarvik.svg \
         share/metainfo/io.github.tarvik.Tarvik.metainfo.xml share/man/man1/tarvik.1.gz \
         share/doc/tarvik/README.md share/doc/tarvik/copyright share/doc/tarvik/changelog.gz; do
  [ -f "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/tarvik" ] || fail "bin/tarvik cannot be run"
[ ! -e "$prefix/bin/chartdump" ] || fail "the tools are installed without being asked for"
[ ! -e "$prefix/share/man/man1/chartdump.1.gz" ] || fail "the tools' manual pages are installed without the tools"
source "$(dirname "$0")/licence-in-copyright.sh"
licence_in_copyright "$prefix/share/doc/tarvik/copyright" "$(dirname "$0")/../../LICENSE" ||
  fail "the installed copyright file does not hold the licence in full"
[ ! -e "$prefix/share/doc/tarvik/LICENSE" ] || fail "the licence is installed a second time beside the copyright file"
ls "$prefix/bin/"*.MDB "$prefix/bin/"*.mdb "$prefix/bin/"*.dat >/dev/null 2>&1 && fail "databases in bin/"

entry=$prefix/share/applications/tarvik.desktop
grep -qx 'Exec=tarvik %f' "$entry" || fail "the desktop entry does not start tarvik with a file"
grep -qx 'Icon=tarvik' "$entry" || fail "the desktop entry names another icon"
grep -qx 'MimeType=application/x-tarvik-horoscope;' "$entry" || fail "the desktop entry opens no horoscope files"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "the desktop entry is not valid"
fi
[ -f "$prefix/share/mime/packages/tarvik.xml" ] || fail "the type of the horoscope files is not installed"
# The install brought the desktop's caches up to date (where their tools
# are): a file manager looking there takes a .TVK file for a horoscope and
# opens it with Tarvik.
source "$(dirname "$0")/horoscope-type.sh"
opens_horoscope_files "$prefix" "$prefix/home" || fail "horoscope files are not opened with Tarvik"

# The installed program, started from another folder, opens the databases
# of share/tarvik; so does it given a horoscope file, as a file manager
# starts it (one it cannot read is told, and the window opens all the same).
source "$(dirname "$0")/started-program.sh"
opens_installed_databases "$prefix/bin/tarvik" "$prefix/share/tarvik" "$prefix/home" ||
  fail "the installed program did not open the databases of share/tarvik"
printf 'Horo\r\n' >"$prefix/ravi.TVK"
opens_installed_databases "$prefix/bin/tarvik" "$prefix/share/tarvik" "$prefix/home" "$prefix/ravi.TVK" ||
  fail "the installed program given a horoscope file did not start"

"$cmake" --install "$build" --prefix "$prefix" --component tools >/dev/null
for f in share/man/man1/chartdump.1.gz share/man/man1/renderpages.1.gz; do
  [ -f "$prefix/$f" ] || fail "$f is not installed with the tools"
done
birth=(--date 15-08-1980 --time 10:30:00 --lat 28N39 --lon 77E13 --zone 82E30 --panchang)
cd /
out=$(env -u TARVIK_BIN_DIR "$prefix/bin/chartdump" "${birth[@]}") ||
  fail "the installed chartdump did not find the databases in share/tarvik"
[[ $out == *'"Panchang"'* ]] || fail "no panchang from the installed databases: $out"

# The databases and the table, and nothing else, came from share/tarvik.
mv "$prefix/share/tarvik" "$prefix/share/elsewhere"
if env -u TARVIK_BIN_DIR "$prefix/bin/chartdump" "${birth[@]}" >/dev/null 2>"$prefix/err"; then
  fail "chartdump found files that are not installed"
fi
# Told where it belongs, not in bin/.
grep -qF "$prefix/share/tarvik/Tarvik-Eph.dat" "$prefix/err" ||
  fail "no message naming the missing ephemeris table in share/tarvik: $(cat "$prefix/err")"
echo "installed-program: the installation in $prefix holds"
