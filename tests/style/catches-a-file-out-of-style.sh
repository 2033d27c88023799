#!/usr/bin/env bash
# A tree with one file in the style and one out of it: the check must fail and name only the second.
set -euo pipefail
checkout=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT
cp "$checkout/.clang-format" "$tree/"
mkdir -p "$tree/src"
printf 'int kept = 1;\n' > "$tree/src/Kept.cpp"
printf 'int  loose =1 ;\n' > "$tree/src/Loose.cpp"
if output=$("$checkout/scripts/check-format.sh" "$tree"); then
  echo "a file out of style passed: $output"
  exit 1
fi
grep -qx 'not in the style of .clang-format: src/Loose.cpp' <<< "$output" || { echo "unexpected: $output"; exit 1; }
! grep -q Kept <<< "$output" || { echo "a file in the style was named: $output"; exit 1; }
