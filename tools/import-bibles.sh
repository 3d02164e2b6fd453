#!/usr/bin/env bash
# Gives a home folder the Bibles of Debian's SWORD text packages, written as
# modules by solvane-import, when its Bibles folder holds no module yet. A
# folder that holds modules is left as it is: which Bibles a person keeps is
# theirs to choose, and a second run starts at once.
#
#   import-bibles.sh SOLVANE_IMPORT HOME PACKAGE...
set -euo pipefail

import="$1"
home="$2"
shift 2

# A module is what the shelf reads: a file named *.txt, in any letter case.
holds_modules() {
  [[ -n "$(find -L "$1" -maxdepth 1 -type f -iname '*.txt' -print -quit 2>/dev/null)" ]]
}

# The SWORD module names of a package: the section name of each .conf file.
package_modules() {
  local conf
  while read -r conf; do
    sed -n 's/^\[\(.*\)\][[:space:]]*$/\1/p' "$conf" | head -n 1
  done < <(dpkg-query -L "$1" | grep '/mods\.d/[^/]*\.conf$')
}

if holds_modules "$home/Bibles"; then
  echo "$home/Bibles holds modules already; nothing imported"
  exit 0
fi
mkdir -p "$home/Bibles"
for package in "$@"; do
  while read -r module; do
    "$import" --out "$home/Bibles" -- "$module"
  done < <(package_modules "$package")
done
