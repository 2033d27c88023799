#!/usr/bin/env bash
# Plays one scenario in a fresh data directory, with the options its "#!" lines give. Lines
# "#save NAME=VALUE" then check the save file the scenario left, through the save tool (third argument):
# its dump must hold that line; "#save none" means no save file may be there. A line "#next FILE" then
# starts the app again on the same data directory and plays FILE (beside the scenario), checked the same
# way: what a player finds on the next start. Lines "#given NAME=VALUE" write the save file the scenario
# starts from, through the save tool (the fields not given are 0 or false), as a hand-edited file or an
# older build may have left it.
set -euo pipefail
sim=$1 script=$2 saveTool=${3:-}
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

play() {
  local scenario=$1 want dump options
  read -r -a options <<< "$(sed -n 's/^#! *//p' "$scenario" | tr '\n' ' ')"
  "$sim" --data-dir "$data" --seed 1 "${options[@]}" --script "$scenario"

  local file=$data/game.final1
  mapfile -t wanted < <(sed -n 's/^#save *//p' "$scenario")
  for want in "${wanted[@]}"; do
    [[ -n $saveTool ]] || { echo "run-script: '#save' lines need the save tool as third argument"; exit 2; }
    if [[ $want == none ]]; then
      [[ ! -e $file ]] || { echo "save file: expected none, found one"; exit 1; }
      continue
    fi
    dump=$("$saveTool" dump "$file") || { echo "save file: no readable record at $file"; exit 1; }
    grep -qxF -- "$want" <<< "$dump" ||
      { echo "save file: expected $want, found: $(grep -- "^${want%%=*}=" <<< "$dump" || echo nothing)"; exit 1; }
  done

  local next
  next=$(sed -n 's/^#next *//p' "$scenario")
  [[ -z $next ]] || play "$(dirname "$scenario")/$next"
}

given=$(sed -n 's/^#given *//p' "$script")
if [[ -n $given ]]; then
  [[ -n $saveTool ]] || { echo "run-script: '#given' lines need the save tool as third argument"; exit 2; }
  "$saveTool" write "$data/game.final1" <<< "$given"
fi
play "$script"
