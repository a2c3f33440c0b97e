#!/usr/bin/env bash
# Lists every C++ file under the given folders (by default the project's own
# sources) that clang-format would change, and fails when there is one.
# `make format` rewrites them in place.
set -euo pipefail
cd "$(dirname "$0")/.."
folders=("$@")
[ ${#folders[@]} -gt 0 ] || folders=(src tests tools bench fuzz)
existing=()
for folder in "${folders[@]}"; do
  [ -d "$folder" ] && existing+=("$folder")
done
[ ${#existing[@]} -gt 0 ] || exit 0
differ=()
while IFS= read -r -d '' file; do
  clang-format --style=file "$file" | cmp -s - "$file" || differ+=("$file")
done < <(find "${existing[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) -print0 | sort -z)
if [ ${#differ[@]} -gt 0 ]; then
  echo "Not formatted (make format rewrites them):"
  printf '  %s\n' "${differ[@]}"
  exit 1
fi
echo "Formatting: every file as clang-format writes it."
