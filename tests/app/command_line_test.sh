#!/usr/bin/env bash
# The zorvex program's command line: --help shows the usage, even without a
# display, and so does --version; a command line that does not read names
# what is wrong and shows the usage on standard error, and the program ends
# with 2 before any window opens. Without a display the program says so in
# one line and ends with 1. Qt's own log messages stay off the standard
# error of zorvex and of zorvex-cli render.
#
# usage: command_line_test.sh ZORVEX ZORVEX-CLI FILE.pgn
set -uo pipefail

zorvex=$1 cli=$2 file=$3
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}
usage=$'usage: zorvex [FILE]\n       zorvex [--clean] [CRITERIA] FILE\n       zorvex --version'

# The help is the usage followed by every criterion with its meaning.
for help in --help -h; do
  out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$zorvex" "$help" 2>&1)
  status=$?
  [ "$status" = 0 ] || fail "$help ended with $status"
  [ "$(head -n 3 <<<"$out")" = "$usage" ] || fail "$help wrote: $out"
  for criterion in "--player TEXT" "--position FEN" "--unique" "--skip N"; do
    grep -q -- "^  $criterion  *[a-z]" <<<"$out" || fail "$help does not explain $criterion: $out"
  done
done

out=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$zorvex" --version 2>&1)
status=$?
[ "$status" = 0 ] || fail "--version ended with $status"
[ "$out" = "zorvex 2.0" ] || fail "--version wrote: $out"

for platform in "" xcb; do
  err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=$platform "$zorvex" "$file" 2>&1 >/dev/null)
  status=$?
  [ "$status" = 1 ] || fail "without a display (platform '$platform') the program ended with $status"
  [ "$err" = "zorvex: cannot open a display (is DISPLAY set?)" ] ||
    fail "without a display (platform '$platform') the program wrote: $err"
done

# The empty window stays until it is ended; what it wrote by then is seen.
err=$(env -u XDG_RUNTIME_DIR QT_QPA_PLATFORM=offscreen timeout -s TERM 5 "$zorvex" 2>&1 >/dev/null)
[ -z "$err" ] || fail "zorvex wrote: $err"
scratch=$(mktemp -d)
err=$(env -u XDG_RUNTIME_DIR -u QT_QPA_PLATFORM "$cli" render "$file" -o "$scratch/grid.png" 2>&1)
status=$?
rm -rf "$scratch"
[ "$status" = 0 ] || fail "zorvex-cli render ended with $status"
[ -z "$err" ] || fail "zorvex-cli render wrote: $err"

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
# A criterion that does not read is named with its value before any window
# opens.
expect_usage_error "--date needs a date or range such as 1960..1969.06, not '1960-1969'" \
  --date 1960-1969 games.pgn
expect_usage_error "option --player needs a value" games.pgn --player
expect_usage_error "option --unique takes no value" --unique=yes games.pgn
expect_usage_error "a selection needs a FILE" --player Tal

[ "$failures" = 0 ] || exit 1
echo "the command line reads as documented"
