#!/usr/bin/env bash
# Fails where a C++ source of ours is not laid out as the committed .clang-format says; clang-format
# names each place. `clang-format -i` on a file lays it out.
# Usage: check-format.sh [tree]   (this repository's by default)
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"
if ! command -v clang-format >/dev/null; then
  echo "check-format: clang-format not found (run scripts/setup.sh first)" >&2
  exit 2
fi
mapfile -d '' files < <(find app bench controls data estimate pages results runtime shell tests tools \
  \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if ! clang-format --dry-run --Werror "${files[@]}"; then
  echo "check-format: the files above differ from .clang-format (clang-format -i FILE lays one out)" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files follow .clang-format"
