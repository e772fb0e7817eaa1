# shellcheck shell=bash
# Sourced by the tests of an installed program: whether a desktop looking at
# an installation's share/ (its compiled caches of types and of the programs
# that open them) takes a .TVK file for a Tarvik horoscope and opens it with
# tarvik.desktop, as a file manager asks GLib. Without gio (libglib2.0-bin)
# it says it did not look, and holds.
#
#     opens_horoscope_files <prefix> <scratch folder>

opens_horoscope_files() {
  local prefix=$1 scratch=$2 type answer
  if ! command -v gio >/dev/null; then
    echo "horoscope-type: gio is missing, the desktop's view of .TVK files is not checked (tools/setup-debian.sh installs it)"
    return 0
  fi
  mkdir -p "$scratch/data"
  printf 'Horo\r\n' >"$scratch/ravi.TVK"
  # Only the installation and the system's own types; no user's.
  type=$(LC_ALL=C.UTF-8 PATH=$prefix/bin:$PATH XDG_DATA_HOME=$scratch/data XDG_DATA_DIRS=$prefix/share:/usr/share \
         gio info -a standard::content-type "$scratch/ravi.TVK" | sed -n 's/^ *standard::content-type: //p')
  if [ "$type" != application/x-tarvik-horoscope ]; then
    echo "horoscope-type: ravi.TVK is taken for '$type'" >&2
    return 1
  fi
  answer=$(LC_ALL=C.UTF-8 PATH=$prefix/bin:$PATH XDG_DATA_HOME=$scratch/data XDG_DATA_DIRS=$prefix/share:/usr/share \
           gio mime application/x-tarvik-horoscope)
  if ! grep -qE '^Default application for .*: tarvik\.desktop$' <<<"$answer"; then
    echo "horoscope-type: horoscope files are not opened with tarvik.desktop: $answer" >&2
    return 1
  fi
}
