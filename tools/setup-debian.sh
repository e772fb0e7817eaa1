#!/usr/bin/env bash
# Installs the Debian packages Tarvik needs to build, test and run, when missing.
set -euo pipefail

packages=(
  cmake g++ make pkg-config
  qt6-base-dev qt6-svg-dev
  libsqlite3-dev
  libcairo2-dev libfontconfig-dev libfreetype-dev libharfbuzz-dev
  poppler-utils mupdf-tools libharfbuzz-bin
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-noto-core
  libswe-dev swe-basic-data
  wamerican wbritish
  dpkg-dev appstream groff-base binutils lintian
  desktop-file-utils libglib2.0-bin
  clang libclang-rt-14-dev
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

# Installing needs root: as root apt-get is run itself, else through sudo.
# Without sudo this says what to do instead of failing on the missing command.
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    cat >&2 <<EOT
tools/setup-debian.sh: these Debian packages are missing:
  ${missing[*]}
Installing them needs root, and sudo is not installed. Either install them as
root (for instance after "su -"):
  apt-get update && apt-get install --no-install-recommends ${missing[*]}
and run this command again; or, as root, install sudo and let your user use it
("apt-get install sudo && adduser $(id -un) sudo", then log in again).
EOT
    exit 1
  fi
  sudo="sudo"
fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
