#!/usr/bin/env bash
# A recorded session that a fault stops (here a crash signal from outside, as a bad pointer would raise
# one) still ends its file: the replay plays every frame up to the fault and says that one stopped it.
set -euo pipefail
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf 'wait 100000\n' > "$work/long.sim"
mkdir "$work/data" # a runner that a fault ends leaves its data directory: this one goes with the test's
"$sim" --data-dir "$work/data" --start-scene 1 --tutorial-done --script "$work/long.sim" --record "$work/session.replay" > /dev/null 2>&1 &
pid=$!
# Long enough for the hub to have played a few seconds of frames.
sleep 1
kill -SEGV "$pid"
status=0
wait "$pid" || status=$?
[[ $status -eq $((128 + 11)) ]] || { echo "expected the runner to end by SIGSEGV, it ended with $status"; exit 1; }
"$sim" --replay "$work/session.replay" > "$work/replayed.txt" 2> /dev/null || { cat "$work/replayed.txt"; exit 1; }
grep -q '^replayed [1-9][0-9]* frames, to where a fault stopped the session$' "$work/replayed.txt" ||
  { cat "$work/replayed.txt"; exit 1; }
cat "$work/replayed.txt"
