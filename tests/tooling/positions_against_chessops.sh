#!/usr/bin/env bash
# The positions zorvex-cli replays, compared with those of an independent
# chess library that reads FEN and Chess960 (chessops, from the npm
# registry, installed into the build tree on the first run): every position
# that `positions` prints for the odds collection, whose games start from set-up
# positions, and every position of the online export once `clean` has made
# it readable, its Chess960 games among them; all of the cleaned games must
# replay to their end. A changed placement must be found, so that the
# comparison is known to compare.
#
# usage: positions_against_chessops.sh ZORVEX_CLI SAMPLES_DIR TOOLING_DIR
# Exits 77 (skipped) when node or npm is missing, when the samples folder is
# missing, and when chessops cannot be installed.
set -euo pipefail

cli=$1 samples=$2 tooling=$3
here=$(cd "$(dirname "$0")" && pwd)

if ! command -v node >/dev/null 2>&1 || ! command -v npm >/dev/null 2>&1; then
  echo "SKIPPED: node and npm are needed to compare the positions with the chess library chessops"
  exit 77
fi
if [ ! -d "$samples" ]; then
  echo "SKIPPED: the folder of real game collections $samples is missing"
  exit 77
fi

# chessops at the version of the lock file, installed again when it changes.
mkdir -p "$tooling"
if ! cmp -s "$here/package-lock.json" "$tooling/package-lock.json" ||
  [ ! -f "$tooling/node_modules/chessops/package.json" ]; then
  cp "$here/package.json" "$here/package-lock.json" "$tooling/"
  if ! (cd "$tooling" && npm ci --no-audit --no-fund --loglevel=error >npm.log 2>&1); then
    cat "$tooling/npm.log"
    echo "SKIPPED: chessops could not be installed from the npm registry into $tooling"
    exit 77
  fi
fi
# The script imports chessops from the folder it stands in.
cp "$here/positions_against_chessops.mjs" "$tooling/"
compare() { node "$tooling/positions_against_chessops.mjs" "$@"; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# positions: 0 when every game replays, 1 when some do not.
positions() {
  local status=0
  "$cli" positions "$1" >"$2" 2>"$3" || status=$?
  if [ "$status" -gt 1 ]; then
    cat "$3"
    echo "FAILED: zorvex-cli positions $1 ended with $status"
    exit 1
  fi
  return "$status"
}

odds=$samples/pgn-extract-odds-fen-latin1.pgn
positions "$odds" "$scratch/odds.txt" "$scratch/odds.bad" || true
compare "$odds" "$scratch/odds.txt" "$scratch/odds.bad"

export_file=$samples/chesscom-carlsen-2014-clk.pgn
cleaned=$scratch/chesscom-clean.pgn
"$cli" clean "$export_file" -o "$cleaned" >"$scratch/clean.out" 2>"$scratch/clean.err"
cat "$scratch/clean.out"
if ! positions "$cleaned" "$scratch/cleaned.txt" "$scratch/cleaned.bad"; then
  cat "$scratch/cleaned.bad"
  echo "FAILED: a game of the cleaned copy of $export_file does not replay"
  exit 1
fi
compare "$cleaned" "$scratch/cleaned.txt" "$scratch/cleaned.bad" --whole

awk -F '\t' -v OFS='\t' 'NR == 1 { $3 = "8/8/8/8/8/8/8/8" } 1' "$scratch/cleaned.txt" \
  >"$scratch/changed.txt"
if compare "$cleaned" "$scratch/changed.txt" "$scratch/cleaned.bad" >/dev/null 2>&1; then
  echo "FAILED: a changed placement was not found"
  exit 1
fi
echo "PASSED"
