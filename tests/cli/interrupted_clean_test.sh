#!/usr/bin/env bash
# zorvex-cli clean (or select) ended from outside while it writes: by
# SIGINT (Ctrl-C), SIGTERM and SIGHUP the process ends by that signal, an
# earlier output stays as it was, and the new file it was writing beside it
# goes too.
#
# usage: interrupted_clean_test.sh ZORVEX-CLI FILE.pgn [COMMAND]
set -uo pipefail

cli=$1 file=$2 command=${3:-clean}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for signal in INT TERM HUP; do
  folder=$scratch/$signal
  mkdir "$folder"
  printf 'earlier output\n' >"$folder/out.pgn"
  mkfifo "$folder/input"
  # The input stays open, so the program is still writing when the signal
  # comes. Started by a script, a background job ignores SIGINT; the
  # program is started here as from a terminal, with the signal handled.
  (trap - INT; exec "$cli" "$command" - -o "$folder/out.pgn" <"$folder/input" >/dev/null 2>&1) &
  pid=$!
  exec 3>"$folder/input"
  cat "$file" >&3
  unfinished=
  for _ in $(seq 600); do
    unfinished=$(find "$folder" -name '.out.pgn.*.tmp' 2>/dev/null | head -n 1)
    [ -n "$unfinished" ] && break
    sleep 0.1
  done
  if [ -z "$unfinished" ]; then
    fail "SIG$signal: no new file appeared in $folder within a minute"
    exec 3>&-
    kill -KILL "$pid"
    wait "$pid"
    continue
  fi
  kill -"$signal" "$pid"
  wait "$pid"
  status=$?
  exec 3>&-
  expected=$((128 + $(kill -l "$signal")))
  [ "$status" = "$expected" ] || fail "SIG$signal: the program ended with $status, not $expected"
  [ "$(cat "$folder/out.pgn")" = "earlier output" ] || fail "SIG$signal: the earlier output changed"
  left=$(find "$folder" -name '*.tmp')
  [ -z "$left" ] || fail "SIG$signal left: $left"
done

[ "$failures" = 0 ] || exit 1
echo "an interrupted $command leaves no new file behind"
