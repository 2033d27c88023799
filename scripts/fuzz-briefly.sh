#!/usr/bin/env bash
# A short fuzzing run of the save reader. New inputs go to a scratch directory, never into the
# committed corpus; a finding is kept there and fails the run.
set -euo pipefail
build=${1:-build-fuzz}
seconds=${FUZZ_SECONDS:-20}
scratch=$(mktemp -d)
if ! "$build/fuzz/fuzz_save_reader" -max_total_time="$seconds" -artifact_prefix="$scratch/" \
    "$scratch" fuzz/corpus/save_reader 2>"$scratch/fuzz.log"; then
  tail -n 40 "$scratch/fuzz.log"
  echo "fuzzing found a failing input; it is kept in $scratch"
  exit 1
fi
tail -n 1 "$scratch/fuzz.log"
rm -rf "$scratch"
