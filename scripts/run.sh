#!/usr/bin/env bash
# Installs what is missing, builds Zorvex and starts it. Any arguments (a PGN
# file) are passed to the program.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build/release -j "$(nproc)" --target zorvex

exec build/release/src/app/zorvex "$@"
