#!/usr/bin/env bash
# Builds Solvane and runs every test, from a fresh clone on Debian 12.
# As root it first installs the packages that are missing; as another user
# it names them and stops.
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="$root/build"
cores="$(nproc)"

packages=(
  cmake g++ make pkg-config libicu-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev nlohmann-json3-dev
  clang libclang-rt-14-dev
  qt6-base-dev libqt6svg6 xvfb xauth x11-apps imagemagick xclip
  xdotool at-spi2-core dbus python3-pyatspi desktop-file-utils
  fonts-dejavu-core fonts-liberation2 poppler-utils libreoffice-writer-nogui
  libsword-dev sword-text-kjv sword-text-web sword-text-sparv
)

source "$root/tools/packages.sh"
install_missing_packages "${packages[@]}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$build" -j "$cores"

# The same tests once more, built with AddressSanitizer and
# UndefinedBehaviorSanitizer: a memory error or undefined behaviour fails them.
sanitized="$build/sanitize"
cmake -S "$root" -B "$sanitized" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSOLVANE_SANITIZE=ON \
  -DSOLVANE_BUILD_BENCH=OFF
cmake --build "$sanitized" -j "$cores"

status=0
echo "== Tests built with the sanitizers"
(cd "$sanitized" && ctest --output-on-failure -j "$cores" --timeout 900) || status=1
echo "== Tests"
(cd "$build" && ctest --output-on-failure -j "$cores" --timeout 900) || status=1
exit "$status"
