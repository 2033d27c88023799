#!/usr/bin/env bash
# Holds every C++ file of the checkout to the one style of .clang-format: fails, naming each file that
# clang-format would lay out otherwise. Run `clang-format -i FILE` on a file it names to mend it.
#   scripts/check-format.sh [CHECKOUT]   (default: this checkout)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"
command -v clang-format >/dev/null || { echo "check-format: clang-format is not installed (scripts/install-deps.sh)" >&2; exit 2; }

# The files git knows of, or, outside a checkout (an exported tree), every C++ file under the folders.
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  mapfile -t files < <(git ls-files -- '*.cpp' '*.h')
else
  mapfile -t files < <(find src tests bench fuzz -name '*.cpp' -o -name '*.h' 2>/dev/null | sort)
fi
((${#files[@]})) || { echo "check-format: no C++ files under $root" >&2; exit 2; }

# clang-format names each line it would change as "FILE:LINE:COLUMN: error: ..."; files go in parallel.
mapfile -t differing < <(printf '%s\0' "${files[@]}" |
  xargs -0 -P "$(nproc)" -n 16 clang-format --dry-run -Werror 2>&1 |
  sed -nE 's/^([^:]+):[0-9]+:[0-9]+: error: .*/\1/p' | sort -u)
if ((${#differing[@]})); then
  printf 'not in the style of .clang-format: %s\n' "${differing[@]}"
  exit 1
fi
echo "${#files[@]} files in the style of .clang-format"
