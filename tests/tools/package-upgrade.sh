# shellcheck shell=bash
# Sourced by the package test: apt upgrading a recorded release's packages
# (tests/tools/record-release.sh, built again as stand-ins by
# tests/tools/release-packages.sh) to the packages of the build, in a root
# of its own, as a user does it: once by "apt-get install" of the three
# package files over the release's (as the files are handed round), once by
# "apt-get upgrade --with-new-pkgs" (what "apt upgrade" does) from a
# repository that holds the new packages. Each must end with exit 0, the
# three packages installed at the new version, every file of theirs in its
# place with their bytes and nothing of the release's packages left that
# they do not hold; the program in that root then starts and opens its
# databases there, and chartdump casts a panchang from them.
#
# The root is a folder: the system's own packages stand in for its
# installed ones (its dpkg status, with no file of theirs listed), so
# dependencies are met without installing anything; dpkg unpacks into it
# (--root), without root rights where the test has none; apt reads no
# configuration or source of the system's. Maintainer scripts would run
# chrooted there, with no system inside: the packages have none.
#
#     upgrades_from_release <record folder> <program.deb> <tools.deb> <data.deb> <unpacked new packages> <scratch>

# Makes the root <folder>; apt and dpkg in it are "root_apt <folder> ...".
make_apt_root() {
  local root=$1 package not_root=
  mkdir -p "$root"/var/lib/dpkg/{info,updates,triggers} "$root"/var/cache/apt/archives/partial \
           "$root"/var/lib/apt/lists/partial "$root"/etc/apt/{apt.conf.d,preferences.d,sources.list.d} \
           "$root"/var/log/apt
  # The system's packages but ours, each with no file listed.
  awk 'BEGIN { RS = ""; ORS = "\n\n" } !/(^|\n)Package: tarvik(-tools|-data)?\n/' /var/lib/dpkg/status \
    >"$root/var/lib/dpkg/status"
  while read -r package; do
    : >"$root/var/lib/dpkg/info/$package.list"
  done < <(dpkg-query -W -f='${binary:Package}\n')
  : >"$root/var/lib/dpkg/available"
  : >"$root/etc/apt/sources.list"
  [ "$(id -u)" -eq 0 ] || not_root='"--force-not-root";'
  cat >"$root/etc/apt/apt.conf" <<EOT
Dir "$root/";
Dir::Etc::parts "$root/etc/apt/apt.conf.d";
Dir::Bin::dpkg "/usr/bin/dpkg";
Dir::Bin::methods "/usr/lib/apt/methods";
DPkg::Options { "--root=$root"; "--log=$root/var/log/dpkg.log"; $not_root };
APT::Sandbox::User "$(id -un)";
APT::Install-Recommends "false";
Debug::NoLocking "true";
EOT
}

root_apt() {
  local root=$1
  shift
  APT_CONFIG=$root/etc/apt/apt.conf DEBIAN_FRONTEND=noninteractive apt-get -y -q "$@"
}

# "<package> <version> <status>" of each package named, as the root's dpkg has them.
root_packages() {
  local root=$1
  shift
  dpkg-query --admindir="$root/var/lib/dpkg" -W -f='${Package} ${Version} ${Status}\n' "$@" 2>&1
}

# Whether the packages hold what the record of their own version holds:
# the same packages, each with the same entries and the same relations.
same_as_recorded() {
  local record=$1 deb package field
  shift
  local controls=("$record"/*.control)
  [ "${#controls[@]}" -eq $# ] || return 1
  for deb; do
    package=$(dpkg-deb -f "$deb" Package)
    [ -f "$record/$package.control" ] || return 1
    cmp -s <(dpkg-deb -c "$deb" | awk '$6 != "./" { print $1, $6 }') \
           <(awk '{ print $1, $2 }' "$record/$package.contents") || return 1
    for field in Depends Pre-Depends Breaks Replaces Conflicts Provides; do
      [ "$(dpkg-deb -f "$deb" "$field")" = "$(sed -n "s/^$field: //p" "$record/$package.control")" ] || return 1
    done
  done
}

upgrades_from_release() {
  local record=$1 program=$2 tools=$3 data=$4 unpacked=$5 scratch=$6
  local release way root log new_version deb path kept
  release=$(basename "$record")
  new_version=$(dpkg-deb -f "$program" Version)
  if [ "$new_version" = "$release" ]; then
    # The release itself: its packages must be those recorded.
    if ! same_as_recorded "$record" "$program" "$tools" "$data"; then
      echo "package-upgrade: the packages changed since the release $release was recorded: a release" \
           "that changes the packages raises the version (project() in CMakeLists.txt)" >&2
      return 1
    fi
    return 0
  fi
  if ! dpkg --compare-versions "$new_version" gt "$release"; then
    echo "package-upgrade: the packages' version $new_version is below the release $release recorded" >&2
    return 1
  fi
  bash "$(dirname "${BASH_SOURCE[0]}")/release-packages.sh" "$record" "$scratch/release-$release" || return 1
  local old=("$scratch/release-$release"/*.deb)
  local new=("$program" "$tools" "$data")

  for way in files repository; do
    root=$scratch/upgrade-$release-$way
    log=$root.log
    make_apt_root "$root"
    if ! root_apt "$root" install "${old[@]}" >"$log" 2>&1; then
      echo "package-upgrade: the packages of $release do not install: $(tail -5 "$log")" >&2
      return 1
    fi
    if [ "$way" = files ]; then
      root_apt "$root" install "${new[@]}" >"$log" 2>&1
    else
      mkdir -p "$root/repository"
      cp "${new[@]}" "$root/repository/"
      (cd "$root/repository" && dpkg-scanpackages --multiversion . /dev/null >Packages 2>/dev/null)
      echo "deb [trusted=yes] file:$root/repository ./" >"$root/etc/apt/sources.list"
      root_apt "$root" update >"$log" 2>&1 && root_apt "$root" upgrade --with-new-pkgs >>"$log" 2>&1
    fi || {
      echo "package-upgrade: apt did not upgrade $release by $way: $(grep -E '^(E|dpkg): |error|overwrite' "$log" | head -5)" >&2
      return 1
    }
    for deb in "${new[@]}"; do
      local package
      package=$(dpkg-deb -f "$deb" Package)
      if [ "$(root_packages "$root" "$package")" != "$package $new_version install ok installed" ]; then
        echo "package-upgrade: after upgrading $release by $way, $(root_packages "$root" "$package")" >&2
        return 1
      fi
      # Every file of the new package in place, with its bytes.
      while read -r path; do
        if [ -f "$unpacked$path" ] && ! cmp -s "$unpacked$path" "$root$path"; then
          echo "package-upgrade: after upgrading $release by $way, $path is not $package's" >&2
          return 1
        fi
      done < <(dpkg-query --admindir="$root/var/lib/dpkg" -L "$package")
    done
    # Nothing of the release's packages is left that no new package holds.
    kept=$(cat "$record"/*.contents | awk '/^-/ { sub(/^\./, "", $2); print $2 }' | while read -r path; do
             if [ -e "$root$path" ] && ! dpkg-query --admindir="$root/var/lib/dpkg" -S "$path" >/dev/null 2>&1; then
               echo "$path"
             fi
           done)
    if [ -n "$kept" ]; then
      echo "package-upgrade: after upgrading $release by $way, files of no package are left: $kept" >&2
      return 1
    fi
    if ! opens_installed_databases "$root/usr/bin/tarvik" "$root/usr/share/tarvik" "$scratch/home-$release-$way"; then
      echo "package-upgrade: after upgrading $release by $way, the program did not open its databases" >&2
      return 1
    fi
    local panchang
    panchang=$(cd / && env -u TARVIK_BIN_DIR "$root/usr/bin/chartdump" --date 15-08-1980 --time 10:30:00 \
                 --lat 28N39 --lon 77E13 --zone 82E30 --panchang 2>&1)
    if [[ $panchang != *'"Panchang"'* ]]; then
      echo "package-upgrade: after upgrading $release by $way, chartdump failed: $panchang" >&2
      return 1
    fi
  done
}
