#!/bin/sh
# Whole processes, exec to exit, of solvane-cli against programs that do
# the least of the same job: a search of the KJV against Debian's indexed
# concordance program `bible` (package bible-kjv) for the same word, and
# `chapter` and `info` against `cat` of the module file. The programs run
# alternately, ROUNDS rounds of RUNS processes each, and the ratio of each
# round's times is reported with the least and the median over the rounds.
#
# usage: bench/cli_whole_process.sh SOLVANE_CLI HOME [ROUNDS] [RUNS]
# HOME holds Bibles/engKJV2006eb.txt (build/src/import/solvane-import --out
# HOME/Bibles engKJV2006eb).
set -eu
cli=$1
home=$2
rounds=${3:-9}
runs=${4:-50}
module=EngKJV2006eb.txt
file=$home/Bibles/engKJV2006eb.txt
word=Methuselah

if ! command -v bible >/dev/null 2>&1; then
  [ "$(id -u)" = 0 ] || { echo "bible-kjv is missing; install it as root" >&2; exit 1; }
  apt-get install -y bible-kjv >/dev/null
fi
export SOLVANE_HOME=$home

# Nanoseconds for RUNS processes of the command.
repeat() {
  start=$(date +%s%N)
  i=0
  while [ $i -lt "$runs" ]; do
    "$@" </dev/null >/dev/null 2>&1
    i=$((i + 1))
  done
  echo $(($(date +%s%N) - start))
}

# The least and the median ratio over the rounds of two commands run in turn.
compare() {
  name=$1
  shift
  ratios=""
  r=0
  while [ $r -lt "$rounds" ]; do
    ours=$(repeat sh -c "$1")
    theirs=$(repeat sh -c "$2")
    ratios="$ratios $(echo "$ours $theirs" | awk '{printf "%.3f", $1 / $2}')"
    last="$(echo "$ours $runs" | awk '{printf "%.2f", $1 / $2 / 1e6}') ms against \
$(echo "$theirs $runs" | awk '{printf "%.2f", $1 / $2 / 1e6}') ms"
    r=$((r + 1))
  done
  echo "$ratios" | tr ' ' '\n' | sed '/^$/d' | sort -n | awk -v name="$name" -v last="$last" '
    { v[NR] = $1 } END { printf "%s: least %.3f, median %.3f (last round %s)\n",
                         name, v[1], v[int((NR + 1) / 2)], last }'
}

compare "search / bible" "exec $cli search $module $word" "exec bible '??$(echo $word | tr A-Z a-z)'"
compare "chapter / cat" "exec $cli chapter $module 1 1" "exec cat $file"
compare "info / cat" "exec $cli info $module" "exec cat $file"
