#!/usr/bin/env bash
# Builds Solvane, gives it the public-domain Bibles of Debian's SWORD
# packages and starts it, from a fresh clone on Debian 12. As root it first
# installs the packages that are missing; as another user it names them and
# stops. The program's home folder is build/home: its Bibles, Titles,
# tools.ini and units.ini stay there from one run to the next. The Bibles are
# imported only into a Bibles folder without modules, and shipped titles
# files are added where the home has none of that name.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build/release"
home="$root/build/home"

packages=(
  cmake g++ make pkg-config libicu-dev qt6-base-dev libqt6svg6 fonts-dejavu-core fonts-liberation2
  libsqlite3-dev nlohmann-json3-dev
  libsword-dev sword-text-kjv sword-text-web sword-text-sparv
)
bible_packages=(sword-text-kjv sword-text-web sword-text-sparv)

source "$root/tools/packages.sh"
install_missing_packages "${packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DSOLVANE_BUILD_TESTS=OFF \
  -DSOLVANE_BUILD_BENCH=OFF
cmake --build "$build" -j "$(nproc)" --target solvane solvane-import

mkdir -p "$home/Titles"
cp -n "$root"/data/Titles/*.txt "$home/Titles/"
bash "$root/tools/import-bibles.sh" "$build/src/import/solvane-import" "$home" \
  "${bible_packages[@]}"

if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" ]]; then
  echo "Built and imported into $home; no display to show the window on." >&2
  echo "On a desktop session run: SOLVANE_HOME=$home $build/src/app/solvane" >&2
  exit 1
fi
SOLVANE_HOME="$home" exec "$build/src/app/solvane"
