#!/usr/bin/env bash
# Installs what is missing, builds Zorvex and starts it on the given PGN file,
# or on the bundled sample collection when none is given.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target zorvex

if [ $# -eq 0 ]; then
  set -- samples/openings-and-classics.pgn
fi
exec build/release/src/app/zorvex "$@"
