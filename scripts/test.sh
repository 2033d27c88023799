#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite: a normal build, Release builds
# with GCC and with clang, a build under AddressSanitizer and UndefinedBehaviorSanitizer, and a
# short fuzzing run of the save reader.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh

jobs=$(nproc)
run_suite() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

echo "== tests"
run_suite build
# The normal build is GCC at -O2. GCC at -O3 warns where -O2 does not and clang has warnings of its
# own, so either Release build can fail where the normal one passes.
echo "== tests of Release builds with GCC and with clang"
run_suite build-release-gcc -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
run_suite build-release-clang -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++
echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  run_suite build-sanitize -DDUSKVALE_SANITIZE=ON -DDUSKVALE_BENCH=OFF

if [[ -f fuzz/CMakeLists.txt ]]; then
  echo "== fuzzing the save reader"
  CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DDUSKVALE_FUZZ=ON -DDUSKVALE_DESKTOP=OFF -DDUSKVALE_BENCH=OFF >/dev/null
  cmake --build build-fuzz --target fuzz_save_reader -j "$jobs"
  ./scripts/fuzz-briefly.sh build-fuzz
fi
