#!/usr/bin/env bash
# Figures of `zorvex-cli check` on the large real collection, from a Release
# build: wall time of the whole command (median and fastest of several runs),
# plies per second, and peak memory. Every run must print the same line; a
# changed signature between runs ends the script with 1.
#
#   bash scripts/cli_figures.sh [build folder] [game file]
#
# RUNS sets the number of runs (11). The game file is by default the large
# collection in the build folder's ZORVEX_SAMPLES_DIR (the environment
# variable of that name sets it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/cli-figures}"
runs="${RUNS:-11}"

samples_setting=()
[ -n "${ZORVEX_SAMPLES_DIR:-}" ] && samples_setting=("-DZORVEX_SAMPLES_DIR=$ZORVEX_SAMPLES_DIR")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVEX_SANITIZE=OFF \
  -DZORVEX_BUILD_GUI=OFF -DZORVEX_BUILD_TESTS=OFF -DZORVEX_BUILD_BENCHMARKS=OFF \
  "${samples_setting[@]}" >/dev/null
cmake --build "$build" --target zorvex-cli >/dev/null
cli="$build/src/cli/zorvex-cli"
samples=$(sed -n 's/^ZORVEX_SAMPLES_DIR:PATH=//p' "$build/CMakeCache.txt")
file="${2:-$samples/pgnmentor-carlsen-kasparov-tal.pgn}"
if [[ ! -f "$file" ]]; then
  echo "cli_figures: $file is missing (point ZORVEX_SAMPLES_DIR at the real collections)" >&2
  exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

times=()
peak=0
first=""
for ((run = 1; run <= runs; run++)); do
  start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$scratch/memory" "$cli" check "$file" >"$scratch/out" 2>/dev/null || true
  end=$EPOCHREALTIME
  times+=("$(echo "$start $end" | awk '{ printf "%.1f", ($2 - $1) * 1000 }')")
  kilobytes=$(tail -n 1 "$scratch/memory")
  ((kilobytes > peak)) && peak=$kilobytes
  summary=$(tail -n 1 "$scratch/out")
  if [[ -z "$first" ]]; then
    first=$summary
  elif [[ "$summary" != "$first" ]]; then
    echo "run $run printed '$summary', run 1 '$first'" >&2
    exit 1
  fi
done

plies=$(echo "$first" | sed -n 's/.*plies \([0-9]*\),.*/\1/p')
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
median=${sorted[$((runs / 2))]}
fastest=${sorted[0]}
echo "zorvex-cli check $(basename "$file"), Release, $runs runs"
echo "$first (the same in every run)"
echo "wall time: median $median ms, fastest $fastest ms"
awk -v p="$plies" -v m="$median" -v f="$fastest" \
  'BEGIN { printf "plies per second: %.2f million (median), %.2f million (fastest)\n", p / m / 1000, p / f / 1000 }'
awk -v k="$peak" 'BEGIN { printf "peak memory: %.1f MB (maximum resident set)\n", k / 1024 }'
