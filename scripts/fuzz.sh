#!/usr/bin/env bash
# Builds every fuzz target with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs them side by side for the given time.
#
#   scripts/fuzz.sh [--check] [seconds per target, default 60] [target ...]
#
# Targets: reader replay move_token game_info load_games collection (default:
# all). The
# corpus of each target lives in build/fuzz/corpus/<target> and grows from run
# to run; it is seeded from fuzz/seeds, tests/fixtures and games cut from the
# real collections (in the folder that the fuzz build's ZORVEX_SAMPLES_DIR
# names; the environment variable of that name sets it). Inputs that found a
# fault land in build/fuzz/artifacts/<target>; keep each one as a regression
# fixture in tests/fixtures/fuzz/<target>/, where the test command replays it.
# At the end each target's corpus is run once through a build with coverage
# instrumentation, and the lines of src/ it reaches are reported
# (build/fuzz/coverage/<target>.txt holds the report by file).
# The script exits non-zero when a target found a fault in this run.
# FUZZ_BUILD_JOBS sets the parallel jobs of the builds (default: every
# processor), for a machine others are using too.
#
# --check is the test command's short run, which keeps the targets from
# rotting: each target starts from the seeds alone (fuzz/seeds,
# tests/fixtures/reader and the regression fixtures of tests/fixtures/fuzz)
# in a corpus made afresh (build/fuzz/check-corpus), the grown corpus is left
# alone, and there is no coverage build or report. It exits non-zero when a
# target found a fault or ended with an error.
set -euo pipefail
shopt -s nullglob
cd "$(dirname "$0")/.."
root=$(pwd)

check=false
if [ "${1:-}" = --check ]; then
  check=true
  shift
fi
seconds=${1:-60}
shift || true
all_targets=(reader replay move_token game_info load_games collection decoder)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

build=${ZORVEX_FUZZ_BUILD:-$root/build/fuzz}
build_jobs=${FUZZ_BUILD_JOBS:-$(nproc)}
corpora=$build/corpus
$check && corpora=$build/check-corpus

install_packages() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  echo "fuzz: installing ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# clang, then libFuzzer with the sanitizer runtimes and the coverage tools
# of the clang that is installed, whatever its version.
install_tools() {
  install_packages clang cmake ninja-build
  local version
  version=$(clang -dumpversion | cut -d . -f 1)
  compgen -G "$(clang --print-runtime-dir)/libclang_rt.fuzzer*.a" >/dev/null ||
    install_packages "libclang-rt-$version-dev"
  llvm_bin=$(dirname "$(readlink -f "$(command -v clang)")")
  $check && return
  [ -x "$llvm_bin/llvm-profdata" ] && [ -x "$llvm_bin/llvm-cov" ] || install_packages "llvm-$version"
}

build_targets() {
  local samples_setting=()
  [ -n "${ZORVEX_SAMPLES_DIR:-}" ] && samples_setting=("-DZORVEX_SAMPLES_DIR=$ZORVEX_SAMPLES_DIR")
  CC=clang CXX=clang++ cmake -S fuzz -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DZORVEX_WERROR=ON "${samples_setting[@]}" >/dev/null
  cmake --build "$build" -j "$build_jobs"
  samples=$(sed -n 's/^ZORVEX_SAMPLES_DIR:PATH=//p' "$build/CMakeCache.txt")
  $check && return
  CC=clang CXX=clang++ cmake -S fuzz -B "$build/coverage" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DZORVEX_WERROR=ON -DZORVEX_FUZZ_COVERAGE=ON >/dev/null
  cmake --build "$build/coverage" -j "$build_jobs"
}

# Each game of a collection file as a file of its own: a game begins at a
# line "[Event " that follows a line of moves or a blank line.
cut_games() {
  local file=$1 out=$2 stem=$3 every=$4
  LC_ALL=C awk -v out="$out" -v stem="$stem" -v every="$every" '
    /^\[Event / && !in_tags { game++; in_tags = 1 }
    !/^\[/ { in_tags = 0 }
    game > 0 && game % every == 1 && game <= 40 * every {
      print > (out "/" stem "-" game ".pgn")
    }' "$file"
}

# The moves of a game file, one token per line, without move numbers and
# result tokens: the input of the move_token target.
game_tokens() {
  LC_ALL=C tr -d '\r' <"$1" | grep -a -v '^\[' | tr ' ' '\n' |
    sed -e 's/^[0-9]*\.\(\.\.\)\{0,1\}//' |
    grep -a -v -E '^$|^(1-0|0-1|1/2-1/2|\*)$' || true
}

seed_corpus() {
  local target=$1 corpus=$corpora/$1
  $check && rm -rf "$corpus"
  mkdir -p "$corpus"
  if [ "$target" = decoder ]; then
    cp fuzz/seeds/compressed/* "$corpus/"
  elif [ "$target" = move_token ]; then
    cp fuzz/seeds/tokens/* "$corpus/"
    local game
    for game in fuzz/seeds/games/*.pgn "$build"/samples/*.pgn; do
      game_tokens "$game" >"$corpus/tokens-$(basename "$game" .pgn).txt"
    done
  else
    cp fuzz/seeds/games/* tests/fixtures/reader/* "$build"/samples/*.pgn "$corpus/"
  fi
  if [ -d tests/fixtures/fuzz ]; then
    find tests/fixtures/fuzz -type f -exec cp {} "$corpus/" \;
  fi
}

cut_samples() {
  rm -rf "$build/samples"
  mkdir -p "$build/samples"
  $check && return 0
  [ -d "$samples" ] || return 0
  local file every
  for file in "$samples"/*.pgn; do
    every=1
    [ "$(stat -c %s "$file")" -gt 1000000 ] && every=50
    cut_games "$file" "$build/samples" "$(basename "$file" .pgn)" "$every"
  done
}

run_target() {
  local target=$1 max_len=12000
  [ "$target" = move_token ] && max_len=2048
  local artifacts=$build/artifacts/$target
  mkdir -p "$artifacts" "$build/logs"
  local status=0
  ASAN_OPTIONS=detect_leaks=1:allocator_may_return_null=0 \
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    "$build/fuzz_$target" "$corpora/$target" \
    -dict=fuzz/pgn.dict -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len="$max_len" -print_final_stats=1 -artifact_prefix="$artifacts/" \
    >"$build/logs/$target.log" 2>&1 || status=$?
  echo "$status" >"$build/logs/$target.status"
}

# Runs the corpus once through the coverage build; prints the lines of src/
# reached, as "covered/all (percent)".
coverage() {
  local target=$1 out=$build/coverage/$1
  LLVM_PROFILE_FILE=$out.profraw "$build/coverage/fuzz_$target" -runs=0 "$corpora/$target" \
    >/dev/null 2>&1 || true
  "$llvm_bin/llvm-profdata" merge -sparse "$out.profraw" -o "$out.profdata"
  "$llvm_bin/llvm-cov" report "$build/coverage/fuzz_$target" -instr-profile="$out.profdata" "$root/src" >"$out.txt"
  awk '/^TOTAL/ { printf "lines %d/%d (%s), regions %s, functions %s\n", $8 - $9, $8, $10, $4, $7 }' "$out.txt"
}

summary() {
  local target=$1 log=$build/logs/$1.log faults status
  local last
  last=$(grep -E '^#[0-9]+' "$log" | tail -1 || true)
  faults=$(find "$build/artifacts/$target" -type f -newer "$build/run-started" | wc -l)
  status=$(cat "$build/logs/$target.status")
  printf '%-11s %s\n' "$target" "$last"
  printf '%-11s %s\n' "" "$(grep -E 'stat::(number_of_executed_units|average_exec_per_sec)' "$log" | tr -s ' ' | tr '\n' ' ')"
  $check || printf '%-11s coverage of src/: %s\n' "" "$(coverage "$target")"
  printf '%-11s faults: %s\n' "" "$faults"
  if $check; then
    # A fault without an artifact (a run that could not start) counts too;
    # the log shows what happened.
    if [ "$faults" -ne 0 ] || [ "$status" -ne 0 ]; then
      printf '%-11s exit status %s; the end of %s:\n' "" "$status" "$log"
      tail -n 40 "$log"
      return 1
    fi
    return 0
  fi
  [ "$faults" -eq 0 ]
}

install_tools
build_targets
cut_samples
for target in "${targets[@]}"; do seed_corpus "$target"; done

touch "$build/run-started"
from="on the corpus in $corpora"
$check && from="from the seeds alone"
echo "fuzz: running ${targets[*]} for $seconds s each, side by side, $from (logs in $build/logs)"
for target in "${targets[@]}"; do run_target "$target" & done
wait

status=0
for target in "${targets[@]}"; do summary "$target" || status=1; done
exit $status
