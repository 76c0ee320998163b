#!/usr/bin/env bash
# The window's "Save marked as..." ended from outside while it writes: by
# SIGINT (Ctrl-C in the terminal it was started from), SIGTERM and SIGHUP
# the process ends by that signal, the earlier file of that name stays as it
# was, and the new file the save was writing beside it goes too.
#
# usage: save_ended_from_outside_test.sh SAVING_WINDOW FILE.pgn
set -uo pipefail

program=$1 file=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export XDG_RUNTIME_DIR=$scratch/runtime XDG_CONFIG_HOME=$scratch/config QT_QPA_PLATFORM=offscreen
mkdir -m 700 "$XDG_RUNTIME_DIR"
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for signal in INT TERM HUP; do
  folder=$scratch/$signal
  mkdir "$folder"
  printf 'earlier output\n' >"$folder/out.pgn"
  # Started by a script, a background job ignores SIGINT; the program is
  # started here as from a terminal, with the signal handled.
  (trap - INT; exec "$program" "$file" "$folder/out.pgn" >"$folder/said" 2>&1 </dev/null) &
  pid=$!
  unfinished=
  for _ in $(seq 600); do
    if grep -qx writing "$folder/said" 2>/dev/null; then
      unfinished=$(find "$folder" -name '.out.pgn.*.tmp' | head -n 1)
      break
    fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$unfinished" ]; then
    fail "SIG$signal: the save wrote no new file in $folder within a minute: $(cat "$folder/said")"
    kill -KILL "$pid" 2>/dev/null
    wait "$pid"
    continue
  fi
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "SIG$signal: the program ended with $status, not $expected"
  [ "$(cat "$folder/out.pgn")" = "earlier output" ] || fail "SIG$signal: the earlier file changed"
  left=$(find "$folder" -name '*.tmp')
  [ -z "$left" ] || fail "SIG$signal left: $left"
done

[ "$failures" = 0 ] || exit 1
echo "a save ended from outside leaves no new file behind"
