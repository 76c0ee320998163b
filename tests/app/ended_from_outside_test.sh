#!/usr/bin/env bash
# zorvex --clean ended from outside, by the signals with which a session or a
# terminal ends a program: the private folder with the cleaned copy goes too,
# and the process ends by that signal.
#
# usage: ended_from_outside_test.sh ZORVEX FILE.pgn
set -uo pipefail

zorvex=$1 file=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for signal in TERM HUP; do
  temporary=$scratch/tmp-$signal
  mkdir "$temporary"
  # The file has games to leave out: the program waits at the console pause.
  TMPDIR=$temporary "$zorvex" --clean "$file" </dev/null >/dev/null 2>&1 &
  pid=$!
  copy=
  for _ in $(seq 600); do
    copy=$(find "$temporary" -name '*.pgn' -size +0 2>/dev/null | head -n 1)
    [ -n "$copy" ] && break
    sleep 0.1
  done
  if [ -z "$copy" ]; then
    fail "SIG$signal: no copy appeared in $temporary within a minute"
    kill -KILL "$pid"
    wait "$pid"
    continue
  fi
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "SIG$signal: the program ended with $status, not $expected"
  left=$(find "$temporary" -mindepth 1)
  [ -z "$left" ] || fail "SIG$signal left: $left"
done

[ "$failures" = 0 ] || exit 1
echo "the private folder goes with the program"
