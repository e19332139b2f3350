#!/usr/bin/env bash
# Makes, from a release's staged files (build/release/stage, after
# scripts/release.sh), the package for administrators as an earlier version
# would be: version 2.0.0 with that version's product code, so that the
# installer tier can show an upgrade over it and a refused downgrade.
#   tests/wine/make-older-package.sh [STAGE [OUT_MSI]]
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
stage=$(realpath "${1:-build/release/stage}")
out=$(realpath -m "${2:-build/release/older/GlyphRain.msi}")
mkdir -p "$(dirname "$out")"
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' installer/GlyphRain.wxs)
code() { python3 -c "import uuid,sys; print(uuid.uuid5(uuid.UUID(sys.argv[1]), sys.argv[2]))" "$upgrade_code" "$1"; }
cd "$stage"
wixl -a x64 -D Version=2.0.0 -D ProductCode="$(code 'product 2.0.0')" -D PackageCode="$(code 'package 2.0.0')" \
  -D HomePage=http://www.glyphrain.example/ -D HelpLink=mailto:support@glyphrain.example \
  -o "$out" "$root/installer/GlyphRain.wxs"
echo "$out"
