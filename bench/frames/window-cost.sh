#!/bin/sh
# What the game's window costs a player's machine: the process's CPU (all its threads: game, painter,
# mixer, the GL driver's) over a stretch of wall time, in a real window on a virtual X screen.
# Usage: bench/frames/window-cost.sh [PROGRAM] [SECONDS]
#   PROGRAM  the desktop build (default build/src/desktop/app/duskvale)
#   SECONDS  how long each case is measured (default 10)
# Prints one line per case (see README.md here).
set -eu
program=${1:-build/src/desktop/app/duskvale}
seconds=${2:-10}
ticks=$(getconf CLK_TCK)

# A display number nobody else holds.
screen=120
while [ -e /tmp/.X11-unix/X$screen ] || [ -e /tmp/.X$screen-lock ]; do screen=$((screen + 1)); done
Xvfb :$screen -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
work=$(mktemp -d)
game=
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    kill "$xvfb" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM
export DISPLAY=:$screen SDL_AUDIODRIVER=dummy
while [ ! -e /tmp/.X11-unix/X$screen ]; do sleep 0.1; done

# User and system time of every thread of the process, in clock ticks.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

# Measures the running game for the given seconds and prints its CPU as a share of one core, with the
# renderer it says it chose.
measure() {
    before=$(cpu_ticks "$game")
    sleep "$seconds"
    after=$(cpu_ticks "$game")
    threads=$(ls "/proc/$game/task" | wc -l)
    renderer=$(sed -n 's/^duskvale: renderer: //p' "$log" | head -n 1)
    awk -v t=$((after - before)) -v hz="$ticks" -v s="$seconds" -v name="$1" -v n="$threads" -v r="$renderer" \
        'BEGIN { printf "%-10s %6.1f%% of a core  (%d threads; renderer %s)\n", name, 100 * t / hz / s, n, r }'
}

# Starts the game on a data directory of its own named name, with the options that follow.
start() {
    name=$1
    shift
    mkdir -p "$work/$name"
    "$program" --data-dir "$work/$name" "$@" >"$work/$name.log" 2>&1 &
    game=$!
    log=$work/$name.log
}

stop() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=
}

# The hub: the first start asks to sign in ("Not now"); the intro plays out and the day's challenge
# opens, then closes ("Onward"). Either way the hub stands still but for its ambient motion.
start hub --tutorial-done
sleep 3
xdotool mousemove 510 470 click 1
sleep 9
measure "hub panel"
xdotool mousemove 640 533 click 1
sleep 2
measure "hub idle"
stop

# A run: the run scene's start prompt, tapped once, and the run that follows with nobody steering.
start run --tutorial-done --start-scene 2
sleep 2
xdotool mousemove 640 360 click 1
sleep 1
measure "run"
stop
