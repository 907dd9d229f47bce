#!/bin/sh
# A picture written to a file does not depend on the display: every sample exported as PNG
# by a program whose screens Qt scales by 1.5 or 2 is the same file as at 100 %.
# Usage: scaled-exports.sh TARNWICK_CLI SAMPLES_DIR WORK_DIR
set -eu
cli=$1 samples=$2 work=$3
rm -rf "$work" && mkdir -p "$work"
for sample in "$samples"/*.dgr; do
  name=$(basename "$sample" .dgr)
  for scale in 1 1.5 2; do
    QT_SCALE_FACTOR=$scale "$cli" export "$sample" "$work/$name-$scale.png" --no-embed
  done
  for scale in 1.5 2; do
    cmp -s "$work/$name-1.png" "$work/$name-$scale.png" || {
      echo "FAIL: $name.png exported at scale $scale differs from the one at 100 %" >&2
      exit 1
    }
  done
done
