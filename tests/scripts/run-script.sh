#!/usr/bin/env bash
# Plays one scenario in a fresh data directory, with the options its "#!" lines give. Lines
# "#save NAME=VALUE" then check the save file the scenario left, through the save tool (third argument):
# its dump must hold that line; "#save none" means no save file may be there.
set -euo pipefail
sim=$1 script=$2 saveTool=${3:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
read -r -a options <<< "$(sed -n 's/^#! *//p' "$script" | tr '\n' ' ')"
"$sim" --data-dir "$data" --seed 1 "${options[@]}" --script "$script"

mapfile -t wanted < <(sed -n 's/^#save *//p' "$script")
[[ ${#wanted[@]} -eq 0 ]] && exit 0
[[ -n $saveTool ]] || { echo "run-script: '#save' lines need the save tool as third argument"; exit 2; }
file=$data/game.final1
for want in "${wanted[@]}"; do
  if [[ $want == none ]]; then
    [[ ! -e $file ]] || { echo "save file: expected none, found one"; exit 1; }
    continue
  fi
  dump=$("$saveTool" dump "$file") || { echo "save file: no readable record at $file"; exit 1; }
  grep -qxF -- "$want" <<< "$dump" ||
    { echo "save file: expected $want, found: $(grep -- "^${want%%=*}=" <<< "$dump" || echo nothing)"; exit 1; }
done
