#!/usr/bin/env bash
# Builds Solvane, gives it the public-domain Bibles of Debian's SWORD
# packages and starts it, from a fresh clone on Debian 12. As root it first
# installs the packages that are missing; as another user it names them and
# stops. The program's home folder is build/home: its Bibles, tools.ini and
# units.ini stay there from one run to the next.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
home="$root/build/home"

packages=(
  cmake g++ make pkg-config libicu-dev qt6-base-dev libqt6svg6 fonts-dejavu-core fonts-liberation2
  libsword-dev sword-text-kjv sword-text-web sword-text-sparv
)
bible_packages=(sword-text-kjv sword-text-web sword-text-sparv)

source "$root/tools/packages.sh"
install_missing_packages "${packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSOLVANE_BUILD_TESTS=OFF \
  -DSOLVANE_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target solvane solvane-import

# The line solvane-import writes into a module file to name its source.
source_note() { printf '#note\tSWORD module %s, version %s\r' "$1" "$2"; }

# Imports one SWORD module, described by its .conf file, unless the module
# file already holds this version of it. A file of the same name that came
# from elsewhere is kept as it is.
import_module() {
  local conf="$1" module version file status=0
  module="$(sed -n 's/^\[\(.*\)\][[:space:]]*$/\1/p' "$conf" | head -n 1)"
  version="$(sed -n 's/^Version=//p' "$conf" | head -n 1 | tr -d '\r')"
  file="$home/Bibles/$module.txt"
  if [[ -f "$file" ]] && head -n 10 "$file" | grep -qxF "$(source_note "$module" "$version")"; then
    echo "$module $version: already in $home/Bibles"
    return
  fi
  "$build/src/import/solvane-import" --out "$home/Bibles" -- "$module" || status=$?
  if ((status == 6)); then
    echo "$module: kept $file, which was not imported from $module" >&2
  elif ((status != 0)); then
    exit "$status"
  fi
}

mkdir -p "$home/Bibles" "$home/Titles"
for package in "${bible_packages[@]}"; do
  while read -r conf; do
    import_module "$conf"
  done < <(dpkg-query -L "$package" | grep '/mods\.d/[^/]*\.conf$')
done

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Built and imported into $home; no display to show the window on." >&2
  echo "On a desktop session run: SOLVANE_HOME=$home $build/src/app/solvane" >&2
  exit 1
fi
SOLVANE_HOME="$home" exec "$build/src/app/solvane"
