#!/usr/bin/env bash
# Installs what is missing, checks the sources, builds everything with warnings
# as errors and runs every test.
# The tests run under AddressSanitizer and UndefinedBehaviorSanitizer; those
# of the threaded runs over a collection run again under ThreadSanitizer. A
# second, optimised build checks that the program and the benchmarks build
# cleanly, and each benchmark runs once. Each fuzz target runs briefly from
# its seeds (scripts/fuzz.sh --check, which installs clang and libFuzzer).
# Last, the Debian package is built (scripts/package.sh) and checked, unpacked
# and through lintian (tests/install/package_test.sh).
# Needs no display: Qt tests use the offscreen platform or Xvfb.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

jobs=$(nproc)
export LC_ALL=C
export QT_QPA_PLATFORM=offscreen

# The real game collections are read from the build's ZORVEX_SAMPLES_DIR
# (../shared/samples at first), which the environment variable of that name
# sets; without them, the tests that read them are skipped.
samples_setting=()
[ -n "${ZORVEX_SAMPLES_DIR:-}" ] && samples_setting=("-DZORVEX_SAMPLES_DIR=$ZORVEX_SAMPLES_DIR")

cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVEX_SANITIZE=ON \
  -DZORVEX_BUILD_BENCHMARKS=OFF -DZORVEX_WERROR=ON "${samples_setting[@]}"

# Source checks, before the long build: the formatting of every source
# (.clang-format), and clang-tidy on the core libraries (.clang-tidy) with
# the compile commands of the build above. Every finding fails the run.
cmake --build build/asan --target check-format
cmake --build build/asan -j "$jobs" --target tidy -- -k 0

cmake --build build/asan -j "$jobs"

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DZORVEX_WERROR=ON \
  "${samples_setting[@]}"
cmake --build build/release -j "$jobs"

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j "$jobs" </dev/null

# ThreadSanitizer on the tests that run a collection on several threads: the
# batch pipeline and the collection's check and cleaning, the game list, the
# command line, the decoder of compressed files (on a thread of its own) and
# the hostile files. A report ends the test program at once and fails the
# test.
cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVEX_THREAD_SANITIZE=ON \
  -DZORVEX_BUILD_GUI=OFF -DZORVEX_BUILD_BENCHMARKS=OFF -DZORVEX_WERROR=ON "${samples_setting[@]}"
tsan_folders=(tests/collection tests/gamelist tests/cli tests/archive tests/hostile)
cmake --build build/tsan -j "$jobs" --target test_collection test_gamelist test_cli test_archive \
  test_hostile
for folder in "${tsan_folders[@]}"; do
  TSAN_OPTIONS=halt_on_error=1:second_deadlock_stack=1 \
    ctest --test-dir "build/tsan/$folder" --output-on-failure -j "$jobs" </dev/null
done

# Each benchmark once, as briefly as Google Benchmark allows, so that none of
# them rots; the figures mean nothing here. Without the real game collections
# the benchmarks that read them are skipped, as the tests that read them are.
release_samples=$(sed -n 's/^ZORVEX_SAMPLES_DIR:PATH=//p' build/release/CMakeCache.txt)
mkdir -p build/release/bench-logs
for benchmark in build/release/bench/bench_*; do
  [ -f "$benchmark" ] && [ -x "$benchmark" ] || continue
  log=build/release/bench-logs/$(basename "$benchmark").log
  if ! "$benchmark" --benchmark_min_time=0.01 >"$log" 2>&1 </dev/null; then
    if [ ! -d "$release_samples" ] && grep -q "is missing: the benchmarks read the real game" "$log"; then
      echo "benchmark $(basename "$benchmark"): skipped, $release_samples is not a folder"
      continue
    fi
    cat "$log"
    echo "benchmark $(basename "$benchmark") failed" >&2
    exit 1
  fi
  if grep -q "ERROR OCCURRED" "$log"; then
    cat "$log"
    echo "benchmark $(basename "$benchmark") reported an error" >&2
    exit 1
  fi
  echo "benchmark $(basename "$benchmark"): ran"
done

# Each fuzz target for a few seconds, side by side, from its seeds alone.
FUZZ_BUILD_JOBS=$jobs bash scripts/fuzz.sh --check 10

# The Qt layer on Qt's public API alone, as built where X11 or Qt's private
# headers are missing: the programs, and the tests of what links that layer.
cmake -S . -B build/portable -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZORVEX_X11=OFF -DZORVEX_WERROR=ON \
  -DZORVEX_BUILD_BENCHMARKS=OFF "${samples_setting[@]}"
cmake --build build/portable -j "$jobs" \
  --target zorvex zorvex-cli test_ui_qt test_ui_qt_scaled test_cli_qt saving_window
for folder in tests/ui/qt tests/cli/qt; do
  ctest --test-dir "build/portable/$folder" --output-on-failure -j "$jobs" </dev/null
done

# The Debian package from a Release build with Debian's build flags: its
# control fields and files, lintian, and the programs unpacked from it.
PACKAGE_BUILD_JOBS=$jobs bash scripts/package.sh -DZORVEX_WERROR=ON
bash tests/install/package_test.sh build/package/zorvex_*.deb
