#!/usr/bin/env bash
# A player's game whose per-user directory cannot be made (a file stands where SDL would make it) must
# say so, naming the folder, and delete nothing: the temporary directory it saves to instead stays, with
# what the player saved there. Argument: the program.
set -euo pipefail
program=$1
home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
: > "$home/data"
mkdir "$home/tmp"

fail() { echo "progress-not-kept: $*"; cat "$home/err"; exit 1; }
XDG_DATA_HOME=$home/data TMPDIR=$home/tmp SDL_AUDIODRIVER=dummy \
  "$program" --headless --start-scene 1 --tutorial-done --max-seconds 1 2> "$home/err" ||
  fail "the game ended with status $?"
grep -qF "Your progress cannot be kept: " "$home/err" || fail "the game did not say that progress cannot be kept"
grep -qF "$home/data/Duskvale" "$home/err" || fail "the game did not name the folder to fix"
saved=("$home"/tmp/duskvale-*)
[[ -f ${saved[0]}/game.final1 ]] || fail "the game's saves are gone: ${saved[*]}"
grep -qF "This game saves only to ${saved[0]}" "$home/err" || fail "the game did not say where it saved"
echo "told the player, kept ${saved[0]}"
