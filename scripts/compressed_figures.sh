#!/usr/bin/env bash
# The rate of `zorvex-cli check` on a collection of about 500 MB as it is,
# compressed with zstd and with gzip, on one thread and on JOBS threads,
# beside the rate of zcat alone; and the peak memory of each run.
#
#   scripts/compressed_figures.sh COLLECTION.pgn [ZORVEX_CLI] [JOBS]
#
# The collection is repeated up to 500 MB and compressed in a scratch folder
# that is removed at the end.
set -euo pipefail

source=${1:?usage: $0 COLLECTION.pgn [ZORVEX_CLI] [JOBS]}
cli=${2:-build/release/src/cli/zorvex-cli}
jobs=${3:-$(nproc)}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

size=$(stat -c %s "$source")
copies=$(((500000000 + size - 1) / size))
for _ in $(seq "$copies"); do cat "$source"; done >"$scratch/big.pgn"
zstd -q -T0 "$scratch/big.pgn" -o "$scratch/big.pgn.zst"
gzip -c "$scratch/big.pgn" >"$scratch/big.pgn.gz"

run() {
  /usr/bin/time -f "%e s, %M KB" "$@" 2>&1 >/dev/null | tail -n 1
}
echo "zcat alone: $(run zcat "$scratch/big.pgn.gz")"
for threads in 1 "$jobs"; do
  for file in big.pgn big.pgn.zst big.pgn.gz; do
    echo "check --jobs $threads $file: $(run "$cli" check --jobs "$threads" "$scratch/$file")"
  done
done
