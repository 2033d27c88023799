#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, and only those that are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  clang libclang-rt-14-dev clang-format
  libbox2d-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libpng-dev zlib1g-dev
  libsdl2-dev libsdl2-ttf-dev
  fonts-dejavu-core
  dpkg-dev appstream desktop-file-utils # the Debian package, and the checks of its menu entry and metadata
  parallel                              # the balance report's slices played as an array job
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
