#!/usr/bin/env bash
# Named pipes at the save file and at the settings file: the game starts without waiting on either,
# plays the launch into the hub and saves. The pipe at the save file is kept aside as an unreadable
# file, so the save has its place; the one at the settings file is left where it is.
set -euo pipefail
sim=$1 saveTool=$2
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
mkfifo "$data/game.final1" "$data/settings.ini"

"$sim" --data-dir "$data" --seed 1 --tutorial-done --script - <<'SCRIPT'
ads interstitial off
signin decline
wait-until Scene.index == 1 1.5
wait-until GameController.PlayIntro == false 7
wait 0.1
expect SaveSystem.fileExists == true
expect-log Save file unreadable, kept at
SCRIPT

[[ -p $data/game.final1.unreadable ]] || { echo "the pipe was not kept aside"; exit 1; }
[[ -p $data/settings.ini ]] || { echo "the settings pipe was moved"; exit 1; }
"$saveTool" check "$data/game.final1"
