#!/usr/bin/env bash
# Holds every #include of the sources to the map of layers: a folder includes only folders below it
# (its own line's and what they reach in turn), and an outside library only where its line names it.
# Fails, naming each file and line, on an include that points up or sideways, on a folder without a
# line, and on a map whose arrows run in a circle.
#   scripts/check-layers.sh [SOURCE_DIR [MAP]]   (defaults: src/ and scripts/layers.txt of this checkout)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
src=${1:-$here/../src}
map=${2:-$here/layers.txt}
[[ -d $src && -f $map ]] || { echo "check-layers: no sources at '$src' or no map at '$map'" >&2; exit 2; }

includes=$(cd "$src" && grep -rnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"][^">]+[">]' \
    --include='*.h' --include='*.cpp' . || true)

awk -v mapName="$(basename "$map")" '
function fail(message) { print message; failed = 1 }
function dirOf(path,    n, parts, i, dir) {
    n = split(path, parts, "/")
    dir = parts[1]
    for (i = 2; i < n; i++) dir = dir "/" parts[i]
    return n == 1 ? "" : dir
}
# Marks everything below `node` as reached from `root`; a way back to `root` is a circle.
function reachFrom(root, node,    i, next_) {
    for (i = 1; i <= downCount[node]; i++) {
        next_ = down[node, i]
        if (next_ == root) { if (!(root in circular)) fail(mapName ": " root " reaches itself again"); circular[root] = 1 }
        if ((root, next_) in below) continue
        below[root, next_] = 1
        reachFrom(root, next_)
    }
}
# Checks the map itself and works out what lies below each folder, once it is all read.
function readMap(    f, i) {
    mapRead = 1
    for (f = 1; f <= folderCount; f++)
        for (i = 1; i <= downCount[folders[f]]; i++)
            if (!(down[folders[f], i] in onMap))
                fail(mapName ": " folders[f] " names " down[folders[f], i] ", which has no line")
    for (f = 1; f <= folderCount; f++) reachFrom(folders[f], folders[f])
}
# The outside library an angle include belongs to, or "" for the standard and system headers.
function libraryOf(header) {
    if (header ~ /^SDL/ || header ~ /^SDL2\//) return "<SDL>"
    if (header ~ /^box2d\//) return "<box2d>"
    if (header ~ /^sqlite3/) return "<sqlite3>"
    if (header ~ /^png\.h$/) return "<png>"
    if (header ~ /^zlib\.h$/) return "<zlib>"
    if (header ~ /^(gtest|gmock)\//) return "<gtest>"
    if (header ~ /^benchmark\//) return "<benchmark>"
    return ""
}

FNR == NR {
    sub(/#.*/, "")
    if (NF == 0) next
    if ($1 in onMap) fail(mapName ": " $1 " has two lines")
    onMap[$1] = 1
    folders[++folderCount] = $1
    for (i = 2; i <= NF; i++) {
        if ($i ~ /^</) allowsLibrary[$1, $i] = 1
        else down[$1, ++downCount[$1]] = $i
    }
    next
}

FNR == 1 && !mapRead { readMap() }

{
    colon = index($0, ":"); path = substr($0, 3, colon - 3)   # grep writes "./path:line:text"
    rest = substr($0, colon + 1); colon = index(rest, ":")
    line = substr(rest, 1, colon - 1); text = substr(rest, colon + 1)
    from = dirOf(path)
    where = "src/" path ":" line ": "
    if (!(from in onMap)) {
        if (!(from in reported)) fail(where "src/" from " has no line in " mapName)
        reported[from] = 1
        next
    }
    ++checked
    if (match(text, /"[^"]+"/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        to = dirOf(header)
        if (to == "" || to == from) next
        if (!(to in onMap)) fail(where from " includes \"" header "\": " to " has no line in " mapName)
        else if (!((from, to) in below)) fail(where from " includes \"" header "\", but " to " is not below " from " in " mapName)
    } else if (match(text, /<[^>]+>/)) {
        header = substr(text, RSTART + 1, RLENGTH - 2)
        library = libraryOf(header)
        if (library != "" && !((from, library) in allowsLibrary))
            fail(where from " includes <" header ">, but only the folders whose line names " library " may")
    }
}

END {
    if (!mapRead) readMap()
    if (failed) exit 1
    printf "%d includes in %d folders follow %s\n", checked, folderCount, mapName
}
' "$map" - <<< "$includes"
