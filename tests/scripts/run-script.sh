#!/usr/bin/env bash
# Plays one scenario in a fresh data directory, with the options its "#!" lines give.
set -euo pipefail
sim=$1 script=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
read -r -a options <<< "$(sed -n 's/^#! *//p' "$script" | tr '\n' ' ')"
exec "$sim" --data-dir "$data" --seed 1 "${options[@]}" --script "$script"
