#!/usr/bin/env bash
# Records a scenario as the headless runner plays it (with the options of its "#!" lines, from the save
# file its "#given" lines write), then replays the recording in a fresh data directory: the replay
# must end with the session's state, scene and save file, and print the same runs line for line.
# With a fourth argument, the desktop program records the scenario (headless) instead.
set -euo pipefail
sim=$1 script=$2 saveTool=$3 recorder=${4:-$1}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/data"

given=$(sed -n 's/^#given *//p' "$script")
[[ -z $given ]] || "$saveTool" write "$work/data/game.final1" <<< "$given"
read -r -a options <<< "$(sed -n 's/^#! *//p' "$script" | tr '\n' ' ')"
[[ $recorder == "$sim" ]] || options+=(--headless)
"$recorder" --data-dir "$work/data" --seed 1 "${options[@]}" --script "$script" --json --record "$work/session.replay" \
  > "$work/played.txt" 2> /dev/null || { cat "$work/played.txt"; echo "the scenario failed"; exit 1; }
"$sim" --replay "$work/session.replay" --json > "$work/replayed.txt" 2> "$work/errors.txt" ||
  { cat "$work/errors.txt"; exit 1; }

grep -q '^replayed [0-9]* frames: the same state, scene and save file as the session$' "$work/replayed.txt" ||
  { cat "$work/replayed.txt"; exit 1; }
played=$(grep '^{"run"' "$work/played.txt" || true)
replayed=$(grep '^{"run"' "$work/replayed.txt" || true)
# The desktop program counts no runs for a script; the runner's replay of its recording does.
if [[ $recorder == "$sim" && $played != "$replayed" ]]; then
  echo "the runs differ:"; diff <(echo "$played") <(echo "$replayed") || true; exit 1
fi
echo "$(tail -1 "$work/replayed.txt") ($(stat -c %s "$work/session.replay") bytes)"
