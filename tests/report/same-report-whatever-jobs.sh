#!/usr/bin/env bash
# A short report of low-skill runs comes out byte for byte the same from one process, from three jobs,
# and from three slices played by GNU parallel and merged; a merge with a slice missing refuses, and
# a report compared with itself finds nothing changed.
set -euo pipefail
sim=$1
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
plan=(--bot --runs 9 --seed 11 --skill 1,2)

"$sim" "${plan[@]}" --report "$out/one" > /dev/null
"$sim" "${plan[@]}" --jobs 3 --report "$out/three" > /dev/null
parallel "$sim" "${plan[@]}" --shard {}/3 --report "$out/slice-{}" ::: 1 2 3 > /dev/null
"$sim" --merge "$out"/slice-* --report "$out/merged" > /dev/null

for report in three merged; do
    diff -r "$out/one" "$out/$report" > /dev/null || { echo "the $report report differs from one process's:"; diff -r "$out/one" "$out/$report" | head -20; exit 1; }
done
for file in index.html figures.json runs.jsonl; do
    [ -s "$out/one/$file" ] || { echo "no $file in the report"; exit 1; }
done
grep -q '<svg' "$out/one/index.html" || { echo "the page has no plots"; exit 1; }

if "$sim" --merge "$out/slice-1" "$out/slice-3" --report "$out/partial" 2> "$out/partial.err"; then
    echo "a merge with a slice missing made a report"; exit 1
fi
grep -q "a slice is missing" "$out/partial.err" || { echo "the refusal does not say why:"; cat "$out/partial.err"; exit 1; }

"$sim" --merge "$out"/slice-* --report "$out/again" --compare "$out/one" > "$out/compare.txt"
grep -q "within the noise" "$out/compare.txt" || { echo "no comparison printed"; cat "$out/compare.txt"; exit 1; }
if grep -q CHANGED "$out/compare.txt"; then echo "a report compared with itself changed:"; cat "$out/compare.txt"; exit 1; fi
echo "one process, three jobs and three merged slices give the same report"
