#!/usr/bin/env bash
# Regenerates the built-in artwork, or checks that it regenerates exactly.
#   scripts/make-artwork.sh            rewrite src/resources/packed/*.pack and
#                                      src/resources/glyphrain.ico; contact
#                                      sheets go to build/artwork-sheets/
#   scripts/make-artwork.sh --check    regenerate into a temporary folder and
#                                      compare byte for byte with the committed files
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh native >/dev/null
tool=build/native/bin/glyphrain_artwork

if [ "${1:-}" = "--check" ]; then
  scratch=$(mktemp -d)
  trap 'rm -rf "$scratch"' EXIT
  mkdir -p "$scratch/packed"
  "$tool" "$scratch"
  status=0
  for made in "$scratch"/packed/*.pack "$scratch"/glyphrain.ico; do
    committed=src/resources/${made#"$scratch"/}
    if ! cmp -s "$made" "$committed"; then
      echo "differs: $committed"
      status=1
    fi
  done
  [ $status -eq 0 ] && echo "artwork regenerates byte for byte"
  exit $status
fi

mkdir -p src/resources/packed build/artwork-sheets
"$tool" src/resources build/artwork-sheets
echo "artwork written to src/resources; contact sheets in build/artwork-sheets"
