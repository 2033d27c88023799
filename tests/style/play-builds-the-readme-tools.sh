#!/usr/bin/env bash
# Every program the README tells the player to run from build/ must be one that play.sh builds,
# or the first try of the README's command finds nothing there.
set -euo pipefail
root="$1"
targets=$(grep -- '--target' "$root/scripts/play.sh" | sed 's/.*--target//')
missing=0
for tool in $(grep -o 'build/src/[A-Za-z0-9_/.-]*' "$root/README.md" | xargs -n1 basename | sort -u); do
    if ! grep -qw -- "$tool" <<<"$targets"; then
        echo "README names build/.../$tool, which scripts/play.sh does not build"
        missing=1
    fi
done
exit $missing
