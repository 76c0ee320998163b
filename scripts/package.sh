#!/usr/bin/env bash
# Builds the Debian package build/package/zorvex_<version>_<architecture>.deb:
# both programs from a Release build with Debian's build flags
# (dpkg-buildflags, every hardening feature on), then the package target.
# Arguments go to CMake's configure step (the test command adds
# -DZORVEX_WERROR=ON); PACKAGE_BUILD_JOBS sets how many jobs build (all
# processors at first). Prints the package's path last.
#
# usage: package.sh [CMAKE_OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=build/package
jobs=${PACKAGE_BUILD_JOBS:-$(nproc)}

# The fortified C library calls, the stack protector and a relocation table
# that is read-only and bound at start; the source folder is written as "."
# in the debugging information (which the package leaves out anyway).
buildflag() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
cxx_flags="$(buildflag CPPFLAGS) $(buildflag CXXFLAGS)"
linker_flags=$(buildflag LDFLAGS)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_CXX_FLAGS="$cxx_flags" -DCMAKE_EXE_LINKER_FLAGS="$linker_flags" \
  -DCMAKE_MODULE_LINKER_FLAGS="$linker_flags" \
  -DZORVEX_BUILD_TESTS=OFF -DZORVEX_BUILD_BENCHMARKS=OFF "$@"
cmake --build "$build" -j "$jobs"
rm -f "$build"/zorvex_*.deb
cmake --build "$build" --target package
ls "$build"/zorvex_*.deb
