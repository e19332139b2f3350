#!/usr/bin/env bash
# Shows that a release can be made again from its commit: exports the commit
# (default HEAD) into two folders of different names and depths, runs
# scripts/release.sh in each and compares every file of the two dist/ folders
# byte for byte. Fails, naming the files, when any differ.
#   scripts/release-compare.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
# Resolved once, so that a commit made meanwhile does not change the second tree.
commit=$(git rev-parse --verify "${1:-HEAD}^{commit}")
work=$PWD/build/release-compare
rm -rf "$work"
trees=("$work/a/glyphrain" "$work/second/place/glyph-rain-copy")
for tree in "${trees[@]}"; do
  mkdir -p "$tree"
  git archive "$commit" | tar -x -C "$tree"
  # The commit's time, as a fresh clone of it would give.
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct "$commit") "$tree/scripts/release.sh" >"$tree.log" 2>&1 ||
    { cat "$tree.log" >&2; echo "release-compare: the release in $tree failed" >&2; exit 1; }
done

first=${trees[0]}/dist second=${trees[1]}/dist
status=0
while read -r file; do
  if cmp -s "$first/$file" "$second/$file"; then
    echo "same      $(sha256sum <"$first/$file" | cut -c1-16)  $file"
  else
    echo "DIFFERENT $file"; status=1
  fi
done < <(cd "$first" && find . -type f | sed 's|^\./||' | LC_ALL=C sort)
if ! diff -q <(cd "$first" && find . -type f | LC_ALL=C sort) <(cd "$second" && find . -type f | LC_ALL=C sort) >/dev/null; then
  echo "DIFFERENT the two dist folders hold different files"; status=1
fi
[ "$status" = 0 ] && echo "two releases of $(git rev-parse --short "$commit") from different folders are identical"
exit "$status"
