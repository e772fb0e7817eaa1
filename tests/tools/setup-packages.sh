#!/bin/bash
# tools/setup-debian.sh on a Debian machine where nothing is installed yet,
# with dpkg-query, apt-get, sudo and id stood in for (each records what it
# was asked): the set-up of the build (tools/run.sh starts the program
# after it) asks for the compiler, the libraries and the fonts, and for none
# of the tests' checkers (clang for the fuzz harnesses, lintian, the PDF
# readers), which the test command's set-up adds; as a user with sudo it
# installs through sudo; as one without, it installs nothing and says what
# to give as root, with exit 1.
#
#     tests/tools/setup-packages.sh <source folder>
set -euo pipefail

source=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "setup-packages: $*" >&2; exit 1; }

# A PATH of the stand-ins and the few commands the script runs besides.
stubs=$scratch/bin
mkdir -p "$stubs"
for tool in grep cat; do
  ln -s "$(command -v "$tool")" "$stubs/$tool"
done
cat >"$stubs/dpkg-query" <<'EOT'
#!/bin/bash
exit 1
EOT
cat >"$stubs/apt-get" <<'EOT'
#!/bin/bash
echo "apt-get $*" >>"$RECORD"
EOT
cat >"$stubs/id" <<'EOT'
#!/bin/bash
case $1 in -u) echo "$UID_SHOWN" ;; -un) echo user ;; esac
EOT
cat >"$scratch/sudo" <<'EOT'
#!/bin/bash
echo "sudo $*" >>"$RECORD"
"$@"
EOT
chmod +x "$stubs/dpkg-query" "$stubs/apt-get" "$stubs/id" "$scratch/sudo"

# Runs the set-up with its arguments as the user uid ("0" for root), with
# or without sudo; the packages asked of apt-get install land in $asked.
setup() {
  local uid=$1 with_sudo=$2
  shift 2
  : >"$scratch/record"
  rm -f "$stubs/sudo"
  [ "$with_sudo" = no ] || ln -s "$scratch/sudo" "$stubs/sudo"
  RECORD=$scratch/record UID_SHOWN=$uid PATH=$stubs /bin/bash "$source/tools/setup-debian.sh" "$@" \
    >"$scratch/out" 2>&1
}
installed() { sed -n 's/.*apt-get install .*--no-install-recommends //p' "$scratch/record" | tr ' ' '\n' | sort; }

setup 0 no --build || fail "the build's set-up failed as root: $(cat "$scratch/out")"
build=$(installed)
for package in g++ cmake qt6-base-dev libsqlite3-dev libharfbuzz-dev fonts-noto-core libswe-dev swe-basic-data \
               libgtest-dev; do
  grep -qx -- "$package" <<<"$build" || fail "the build's set-up does not install $package: $build"
done
for package in clang libclang-rt-14-dev lintian mupdf-tools poppler-utils; do
  ! grep -qx -- "$package" <<<"$build" || fail "the build's set-up installs $package, which only the tests use"
done
grep -q '^sudo' "$scratch/record" && fail "root installs through sudo"

setup 0 no || fail "the full set-up failed as root: $(cat "$scratch/out")"
everything=$(installed)
[ -z "$(comm -23 <(echo "$build") <(echo "$everything"))" ] ||
  fail "the full set-up leaves out what the build's installs: $(comm -23 <(echo "$build") <(echo "$everything"))"
for package in clang lintian mupdf-tools; do
  grep -qx -- "$package" <<<"$everything" || fail "the full set-up does not install $package"
done

setup 1000 yes --build || fail "the build's set-up failed for a user with sudo: $(cat "$scratch/out")"
grep -q '^sudo apt-get install' "$scratch/record" || fail "a user's set-up did not install through sudo: $(cat "$scratch/record")"

if setup 1000 no --build; then
  fail "a user without sudo was told nothing is wrong: $(cat "$scratch/out")"
fi
[ ! -s "$scratch/record" ] || fail "a user without sudo ran: $(cat "$scratch/record")"
grep -q 'sudo is not installed' "$scratch/out" || fail "a user without sudo is not told why: $(cat "$scratch/out")"
grep -q "apt-get install --no-install-recommends .*fonts-noto-core" "$scratch/out" ||
  fail "a user without sudo is not told what to give as root: $(cat "$scratch/out")"
echo "setup-packages: the build's set-up and the tests' hold"
