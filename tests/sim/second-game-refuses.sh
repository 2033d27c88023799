#!/usr/bin/env bash
# A second game on a data directory that a first one holds must say so, end with a failing status and
# leave every file there as it was. flock(1) stands in for the first game: it holds the same lock a game
# takes. Arguments: the program, then options that would otherwise have it play and save for a while.
set -euo pipefail
program=$1
shift
data=$(mktemp -d)
err=$(mktemp)
trap 'rm -rf "$data" "$err"' EXIT

# What the first game has there: its save, its log, its lock file.
head -c 1142 /dev/urandom > "$data/game.final1"
echo "[info] a line of the first game" > "$data/duskvale.log"
: > "$data/duskvale.lock"
before=$(cd "$data" && ls -A --full-time && sha256sum game.final1 duskvale.log)

status=0
flock "$data/duskvale.lock" "$program" --data-dir "$data" "$@" 2> "$err" || status=$?

fail() { echo "second-game-refuses: $*"; cat "$err"; exit 1; }
[[ $status -ne 0 ]] || fail "the second game started (status 0)"
grep -qF "another Duskvale is already running on this data directory ($data)" "$err" ||
  fail "the second game did not say why it stopped"
after=$(cd "$data" && ls -A --full-time && sha256sum game.final1 duskvale.log)
[[ $after == "$before" ]] || fail "the second game touched the data directory:"$'\n'"$before"$'\n'"---"$'\n'"$after"
echo "the second game refused: status $status"
