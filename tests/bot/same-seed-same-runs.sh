#!/usr/bin/env bash
# Two autopilot plays with one seed print the same line for every run (the totals carry wall-clock
# figures and are left out of the comparison).
set -euo pipefail
sim=$1
play() { "$sim" --bot --runs 2 --seed 7 --buffs 1 --pet 3 --revive no --json --max-seconds 36000 | grep -v '"totals"'; }
first=$(play)
second=$(play)
[ "$(grep -c '"run"' <<< "$first")" -eq 2 ] || { echo "expected 2 runs, got: $first"; exit 1; }
if [ "$first" != "$second" ]; then
    echo "the two plays differ:"; diff <(echo "$first") <(echo "$second") || true; exit 1
fi
echo "$first"
