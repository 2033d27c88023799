#!/usr/bin/env bash
# Makes the Debian package from a build tree and checks it as a player's machine would get it: the files
# it holds and the packages it needs, its desktop entry and metadata, and the game, runner and save tool
# unpacked from it, run far from the build and the sources, the game drawing frames without a screen.
# Arguments: the build tree, the application id, the icons' sizes.
set -euo pipefail
build=$1
id=$2
shift 2
sizes=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "package.deb: $*"
  exit 1
}

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack could not make the package"; }
debs=("$work"/out/*.deb)
deb=${debs[0]}
[[ -f $deb ]] || fail "cpack made no .deb"

# What it holds: the three programs, the menu entry, the metadata and the icons, and nothing else.
icons=()
for size in "${sizes[@]}"; do
  icons+=("/usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
done
expected=(/usr/bin/duskvale /usr/bin/duskvale-sim /usr/bin/duskvale-save
  "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" "${icons[@]}")
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print $6}' | sed 's|^\./|/|' | sort >"$work/contents"
printf '%s\n' "${expected[@]}" | sort >"$work/expected"
diff -u "$work/expected" "$work/contents" >"$work/contents.diff" ||
  { cat "$work/contents.diff"; fail "the package does not hold what it should (- missing, + extra)"; }

# What it needs: the libraries it links, found by dpkg-shlibdeps, and the fonts it opens by name.
depends=$(dpkg-deb --field "$deb" Depends)
for package in libsdl2-2.0-0 libsdl2-ttf-2.0-0 libsqlite3-0 libpng16-16 fonts-dejavu-core; do
  [[ $depends == *"$package"* ]] || fail "Depends lacks $package: $depends"
done

root=$work/root
dpkg -x "$deb" "$root"
desktop-file-validate "$root/usr/share/applications/$id.desktop" || fail "the desktop entry does not validate"
appstreamcli validate --no-net --pedantic "$root/usr/share/metainfo/$id.metainfo.xml" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the AppStream metadata does not validate"; }

# Each icon a PNG of its size: the width and height in its header.
for icon in "${icons[@]}"; do
  size=${icon#*/hicolor/}
  size=${size%%x*}
  header=$(od -An -tx1 -j12 -N12 "$root$icon" | tr -d ' \n')
  [[ $header == $(printf '49484452%08x%08x' "$size" "$size") ]] || fail "$icon is not a $size px PNG"
done

# The unpacked programs, started in an empty folder with an empty home.
mkdir "$work/home" "$work/data"
cd "$work/home"
run() { env HOME="$work/home" XDG_DATA_HOME="$work/home" SDL_AUDIODRIVER=dummy "$@"; }
run "$root/usr/bin/duskvale" --headless --bench-frames 120 --tutorial-done --data-dir "$work/data" \
  >"$work/game.out" 2>&1 || { cat "$work/game.out"; fail "the unpacked game failed"; }
grep -qxF "frames: 120" "$work/game.out" || { cat "$work/game.out"; fail "the unpacked game drew no frames"; }
# The hub's texts are drawn by then: a font it could not open is in the log.
if grep -F "cannot open the font" "$work/data/duskvale.log"; then fail "the unpacked game could not open its fonts"; fi
printf 'wait 3\nexpect Scene.index == 1\n' | run "$root/usr/bin/duskvale-sim" --script - --tutorial-done \
  --data-dir "$work/data" >"$work/sim.out" 2>&1 || { cat "$work/sim.out"; fail "the unpacked runner failed"; }
run "$root/usr/bin/duskvale-save" check "$work/data/game.final1" >"$work/save.out" 2>&1 ||
  { cat "$work/save.out"; fail "the unpacked save tool cannot read the save the game left"; }
echo "$(basename "$deb"): $(wc -l <"$work/contents") entries, Depends: $depends"
