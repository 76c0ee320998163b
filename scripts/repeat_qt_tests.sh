#!/usr/bin/env bash
# Runs every Qt test program many times at once, each run repeating all of its
# tests, to show that none of them hangs or fails on a loaded machine or when
# run again in the same process.
#
#   scripts/repeat_qt_tests.sh [BUILD_DIR] [COPIES] [REPEATS]
#
# BUILD_DIR defaults to build/asan, COPIES (runs at once per program) to 15,
# REPEATS (--gtest_repeat) to 20. A run that has not ended after 15 minutes
# counts as hung. Exits 1 when any run hung or failed.
set -uo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/asan}
copies=${2:-15}
repeats=${3:-20}
limit=900
export QT_QPA_PLATFORM=offscreen LC_ALL=C
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT

# program|scale factor (empty: the program's own)
runs=(
  "tests/ui/qt/test_ui_qt|"
  "tests/cli/qt/test_cli_qt|"
  "tests/ui/qt/scaled/test_ui_qt_scaled|2"
  "tests/ui/qt/scaled/test_ui_qt_scaled|1.5"
)

status=0
for run in "${runs[@]}"; do
  program=${run%%|*}
  scale=${run#*|}
  if [ ! -x "$build/$program" ]; then
    echo "missing: $build/$program (build the tests first)" >&2
    exit 1
  fi
  start=$(date +%s)
  pids=()
  for copy in $(seq "$copies"); do
    (
      if [ -n "$scale" ]; then export QT_SCALE_FACTOR=$scale; fi
      timeout "$limit" "$build/$program" --gtest_repeat="$repeats" >"$logs/$copy.log" 2>&1
      echo $? >"$logs/$copy.rc"
    ) &
    pids+=($!)
  done
  wait "${pids[@]}"
  hung=0 failed=0
  for copy in $(seq "$copies"); do
    case $(cat "$logs/$copy.rc") in
      0) ;;
      124) hung=$((hung + 1)) ;;
      *) failed=$((failed + 1)); grep -h "^\[  FAILED  \]" "$logs/$copy.log" | sort -u >&2 ;;
    esac
  done
  echo "$program${scale:+ at scale $scale}: $copies runs at once of $repeats repeats," \
    "$hung hung, $failed failed, $(($(date +%s) - start)) s"
  if [ $hung -ne 0 ] || [ $failed -ne 0 ]; then status=1; fi
done
exit $status
