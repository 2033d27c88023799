#!/usr/bin/env bash
# Plants one wrong arrow at a time in a copy of the sources (or of the map) and expects the layer
# check to fail, naming it.
set -euo pipefail
root=$1
check=$root/scripts/check-layers.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# file to append to | the include | what the check must say
cases=(
  'run/RunnerController.cpp|#include "scenes/GameScenes.h"|run includes "scenes/GameScenes.h", but scenes is not below run'
  'scenes/art/SpriteCatalog.cpp|#include "scenes/run/RunLayout.h"|but scenes/run is not below scenes/art'
  'audio/SoundSFX.cpp|#include "startup/Intro.h"|but startup is not below audio'
  'progress/Load.cpp|#include "draw/Image.h"|but draw is not below progress'
  'platform/Engine.cpp|#include "progress/GameController.h"|but progress is not below platform'
  'tools/sim/Bot.cpp|#include "desktop/app/Desktop.h"|but desktop/app is not below tools/sim'
  'run/Souls.cpp|#include <SDL.h>|run includes <SDL.h>, but only the folders whose line names <SDL> may'
  'progress/Load.cpp|#include <box2d/box2d.h>|only the folders whose line names <box2d> may'
  'hub/HubStore.cpp|#include <png.h>|only the folders whose line names <png> may'
  'hub/HubController.cpp|#include "run/Souls.h"|hub includes "run/Souls.h", but run is not below hub'
  'lore/Lore.cpp|#include "run/Souls.h"|src/lore has no line'
)
failures=0
for c in "${cases[@]}"; do
  IFS='|' read -r file include expected <<< "$c"
  rm -rf "$work/src" && cp -r "$root/src" "$work/src"
  mkdir -p "$(dirname "$work/src/$file")"
  echo "$include" >> "$work/src/$file"
  if out=$("$check" "$work/src" "$root/scripts/layers.txt"); then
    echo "not caught: $include in $file"; failures=$((failures + 1))
  elif [[ $out != *"$expected"* ]]; then
    echo "$include in $file: expected '$expected', got: $out"; failures=$((failures + 1))
  fi
done

# A map whose arrows run in a circle lets everything through, so the check refuses it.
sed 's/^platform  *<box2d>/platform run <box2d>/' "$root/scripts/layers.txt" > "$work/layers.txt"
grep -q '^platform run' "$work/layers.txt" || { echo "the map has no platform line to plant a circle in"; exit 1; }
if out=$("$check" "$root/src" "$work/layers.txt"); then
  echo "not caught: a map in which platform includes run"; failures=$((failures + 1))
elif [[ $out != *"platform reaches itself again"* ]]; then
  echo "a map in a circle: got: $out"; failures=$((failures + 1))
fi

((failures == 0)) && echo "every planted arrow was caught"
exit $((failures > 0))
