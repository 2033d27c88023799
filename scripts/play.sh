#!/usr/bin/env bash
# Installs what is missing, builds the game and the tools the README uses (save editor, headless runner) and starts the game. Extra arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build -j "$(nproc)" --target duskvale duskvale-save duskvale-sim
exec ./build/src/desktop/app/duskvale "$@"
