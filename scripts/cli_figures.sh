#!/usr/bin/env bash
# Figures of zorvex-cli on the large real collection, from a Release build:
#
#   1. one core (taskset to one processor, for both programs): check and
#      positions of the whole file, beside `pgn-extract -r -s` on the same
#      file and core, in plies per second (median of several runs);
#   2. all cores: check of a file of at least 500 MB (the collection
#      concatenated, made in a scratch folder and removed at the end) with
#      1, 2, 4, ... threads, each run on as many processors as threads;
#   3. peak resident memory of check, positions and clean on that file, read
#      by name and through a pipe.
#
# Every run of a command must print the same summary; a change between runs
# ends the script with 1.
#
#   bash scripts/cli_figures.sh [build folder] [game file]
#
# RUNS sets the runs of part 1 (11), BIG_RUNS those of part 2 (3), CORE the
# processor of part 1 (the last one), BIG_MB the size of the large file (500),
# SKIP_BIG=1 leaves out parts 2 and 3, MEASURE=cpu takes the processor time of
# part 1 instead of the wall time (on a machine others are using too). CLI
# names a zorvex-cli to measure instead of building one (an older build, say: parts 2 and 3 then need its
# --jobs and its reading of "-").
# The game file is by default the large collection in the build folder's
# ZORVEX_SAMPLES_DIR (the environment variable of that name sets it).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/cli-figures}"
runs="${RUNS:-11}"
big_runs="${BIG_RUNS:-3}"
processors=$(nproc)
core="${CORE:-$((processors - 1))}"
big_mb="${BIG_MB:-500}"
extract="$(command -v pgn-extract || echo /usr/games/pgn-extract)"

samples_setting=()
[ -n "${ZORVEX_SAMPLES_DIR:-}" ] && samples_setting=("-DZORVEX_SAMPLES_DIR=$ZORVEX_SAMPLES_DIR")
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVEX_SANITIZE=OFF \
  -DZORVEX_BUILD_GUI=OFF -DZORVEX_BUILD_TESTS=OFF -DZORVEX_BUILD_BENCHMARKS=OFF \
  "${samples_setting[@]}" >/dev/null
if [[ -z "${CLI:-}" ]]; then
  cmake --build "$build" --target zorvex-cli >/dev/null
  cli="$build/src/cli/zorvex-cli"
else
  cli="$CLI"
fi
samples=$(sed -n 's/^ZORVEX_SAMPLES_DIR:PATH=//p' "$build/CMakeCache.txt")
file="${2:-$samples/pgnmentor-carlsen-kasparov-tal.pgn}"
if [[ ! -f "$file" ]]; then
  echo "cli_figures: $file is missing (point ZORVEX_SAMPLES_DIR at the real collections)" >&2
  exit 1
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# Milliseconds of one run of the command line given, its standard output in
# $scratch/out: the wall time, or with MEASURE=cpu the processor time (user
# and system) of the command, which a loaded machine changes less.
milliseconds() {
  local start=$EPOCHREALTIME
  /usr/bin/time -f '%U %S' -o "$scratch/cpu" "$@" >"$scratch/out" 2>/dev/null || true
  local end=$EPOCHREALTIME
  if [[ "${MEASURE:-wall}" == cpu ]]; then
    awk '{ printf "%.1f\n", ($1 + $2) * 1000 }' "$scratch/cpu"
  else
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.1f\n", (e - s) * 1000 }'
  fi
}

# The median milliseconds of `count` runs; the last line of standard output
# must be the same in every run.
median_ms() {
  local count=$1
  shift
  local times=() first="" summary
  for ((run = 1; run <= count; run++)); do
    times+=("$(milliseconds "$@")")
    summary=$(tail -n 1 "$scratch/out")
    if [[ -z "$first" ]]; then
      first=$summary
    elif [[ "$summary" != "$first" ]]; then
      echo "run $run of '$*' printed '$summary', run 1 '$first'" >&2
      exit 1
    fi
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { print t[int((NR + 1) / 2)] }'
}

rate() { awk -v p="$1" -v ms="$2" 'BEGIN { printf "%.2f", p / ms / 1000 }'; }

load() { cut -d ' ' -f 1-3 /proc/loadavg; }

echo "zorvex-cli figures, Release, $processors processors, load average at start $(load)"
summary=$("$cli" check "$file" --jobs 1 2>/dev/null | tail -n 1 || true)
plies=$(echo "$summary" | sed -n 's/.*plies \([0-9]*\),.*/\1/p')
echo "check $(basename "$file"): $summary"

echo
echo "1. one core (processor $core), median of $runs runs"
check_ms=$(median_ms "$runs" taskset -c "$core" "$cli" check "$file" --jobs 1)
positions_ms=$(median_ms "$runs" taskset -c "$core" "$cli" positions "$file" --jobs 1)
extract_ms=$(median_ms "$runs" taskset -c "$core" "$extract" -r -s "$file")
check_rate=$(rate "$plies" "$check_ms")
positions_rate=$(rate "$plies" "$positions_ms")
extract_rate=$(rate "$plies" "$extract_ms")
echo "  zorvex-cli check:      $check_ms ms, $check_rate million plies/s"
echo "  zorvex-cli positions:  $positions_ms ms, $positions_rate million plies/s" \
  "($(awk -v a="$positions_rate" -v b="$check_rate" 'BEGIN { printf "%.2f", a / b }') of check)"
echo "  pgn-extract -r -s:     $extract_ms ms, $extract_rate million plies/s" \
  "(check $(awk -v a="$check_rate" -v b="$extract_rate" 'BEGIN { printf "%.2f", a / b }') times as fast)"

if [[ "${SKIP_BIG:-0}" == 1 ]]; then
  echo "load average at end $(load)"
  exit 0
fi

big="$scratch/big.pgn"
size=$(stat -c %s "$file")
copies=$(((big_mb * 1000000 + size - 1) / size))
for ((n = 0; n < copies; n++)); do cat "$file"; done >"$big"
big_plies=$((plies * copies))
echo
echo "2. $(basename "$file") $copies times ($(($(stat -c %s "$big") / 1000000)) MB," \
  "$big_plies plies), median of $big_runs runs"
one_rate=""
counts=()
for ((jobs = 1; jobs < processors; jobs *= 2)); do counts+=("$jobs"); done
counts+=("$processors")
for jobs in "${counts[@]}"; do
  cores="0-$((jobs - 1))"
  ms=$(median_ms "$big_runs" taskset -c "$cores" "$cli" check "$big" --jobs "$jobs")
  r=$(rate "$big_plies" "$ms")
  [[ -z "$one_rate" ]] && one_rate=$r
  echo "  --jobs $jobs on processors $cores: $ms ms, $r million plies/s," \
    "$(awk -v r="$r" -v o="$one_rate" -v n="$jobs" 'BEGIN { printf "%.2f", r / (o * n) }') x N x one thread"
done

echo
echo "3. peak resident memory on the large file"
peak() {
  /usr/bin/time -f '%M' -o "$scratch/memory" "$@" >/dev/null 2>&1 || true
  awk '{ k = $1 } END { printf "%.1f MB", k / 1024 }' "$scratch/memory"
}
echo "  check:                  $(peak "$cli" check "$big")"
echo "  check from a pipe:      $(peak bash -c "cat '$big' | '$cli' check -")"
echo "  positions:              $(peak "$cli" positions "$big")"
echo "  positions from a pipe:  $(peak bash -c "cat '$big' | '$cli' positions -")"
echo "  clean:                  $(peak "$cli" clean "$big" -o "$scratch/clean.pgn")"
echo "  clean from a pipe:      $(peak bash -c "cat '$big' | '$cli' clean - -o '$scratch/clean.pgn'")"
echo "load average at end $(load)"
