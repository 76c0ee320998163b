#!/usr/bin/env bash
# Real collections rewritten by pgn-extract in other move notations replay to
# the same positions as the originals: long algebraic ('e2e4', 'b1b3'), with
# hyphens ('e2-e4'), with piece letters and 'ep' ('Ng1f3', 'e5d6ep'), with
# piece letters and "x" ('Ng1-f3', 'e4xd5'), and standard notation without any
# check mark. Each rewritten file's `check` line must equal the original's:
# same games, plies, bad games and signature. The files are written at test
# time into a scratch folder and removed afterwards.
#
# usage: rewritten_collections_test.sh [--games N] ZORVEX_CLI SAMPLES_DIR [CHECK_OPTION...]
# With --games, each collection is first cut to its first N games (the test
# command does so to stay quick; without it every game is compared). The
# options are passed to every `check`, of the originals and of the rewritten
# files alike. Exits 77 (skipped) when the samples folder or pgn-extract is
# missing.
set -euo pipefail

games=0
if [ "${1:-}" = --games ]; then
  games=$2
  shift 2
fi
cli=$1 samples=$2
shift 2
check_options=("$@")

collections=(
  pgnmentor-carlsen-kasparov-tal.pgn
  twic-01-232games.pgn
  pgn-extract-eco-lines.pgn
)
forms=(-Wlalg -Whalg -Welalg -Wxlalg --nochecks)

if [ ! -d "$samples" ]; then
  echo "SKIPPED: the folder of real game collections $samples is missing"
  exit 77
fi
pgn_extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
if [ ! -x "$pgn_extract" ]; then
  echo "SKIPPED: pgn-extract is not installed (Debian package pgn-extract)"
  exit 77
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

# The first $games games of a collection file (all of them when $games is 0),
# with what stands before the first game.
first_games() {
  if [ "$games" -eq 0 ]; then
    cp "$1" "$2"
  else
    LC_ALL=C awk -v games="$games" '/^\[Event / { game++ } game <= games' "$1" >"$2"
  fi
}

# The summary line of `check` (its last line), or what went wrong.
check_line() {
  local out=$scratch/check.out
  "$cli" check "${check_options[@]}" "$1" </dev/null >"$out" 2>"$scratch/check.err" || true
  tail -n 1 "$out"
}

for collection in "${collections[@]}"; do
  if [ ! -f "$samples/$collection" ]; then
    echo "SKIPPED: $samples/$collection is missing from the folder of real game collections"
    exit 77
  fi
  original=$scratch/$collection
  first_games "$samples/$collection" "$original"
  expected=$(check_line "$original")
  printf '%-34s %-11s %s\n' "$collection" original "$expected"
  for form in "${forms[@]}"; do
    rewritten=$scratch/${collection%.pgn}$form.pgn
    if ! "$pgn_extract" -s "$form" -o "$rewritten" "$original" >/dev/null 2>"$scratch/extract.err"; then
      cat "$scratch/extract.err"
      echo "FAIL: pgn-extract $form $collection"
      failures=$((failures + 1))
      continue
    fi
    actual=$(check_line "$rewritten")
    printf '%-34s %-11s %s\n' "" "$form" "$actual"
    if [ "$actual" != "$expected" ]; then
      grep -m 5 '^game ' "$scratch/check.out" || true
      echo "FAIL: $collection rewritten with $form: expected '$expected'"
      failures=$((failures + 1))
    fi
    rm -f "$rewritten"
  done
done

[ "$failures" -eq 0 ]
