#!/usr/bin/env bash
# The zorvex program's command line: --help shows the usage, even without a
# display; a command line that does not read names what is wrong and shows
# the usage on standard error, and the program ends with 2 before any window
# opens.
#
# usage: command_line_test.sh ZORVEX
set -uo pipefail

zorvex=$1
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
usage=$'usage: zorvex [FILE]\n       zorvex --clean FILE'

for help in --help -h; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$zorvex" "$help" 2>&1)
  status=$?
  [ "$status" = 0 ] || fail "$help ended with $status"
  [ "$out" = "$usage" ] || fail "$help wrote: $out"
done

# expect_usage_error ERROR ARGUMENTS...
expect_usage_error() {
  local error=$1 out err status
  shift
  err=$(QT_QPA_PLATFORM=offscreen "$zorvex" "$@" 2>&1 >/dev/null)
  status=$?
  [ "$status" = 2 ] || fail "zorvex $* ended with $status"
  [ "$err" = "zorvex: $error"$'\n'"$usage" ] || fail "zorvex $* wrote: $err"
}
expect_usage_error "unknown option --bogus" --bogus games.pgn
expect_usage_error "--clean needs a FILE" --clean
expect_usage_error "only one FILE can be opened" a.pgn b.pgn

[ "$failures" = 0 ] || exit 1
echo "the command line reads as documented"
