#!/usr/bin/env bash
# Builds what a Windows user downloads, into DIST (default dist/):
#   glyphrain.scr        the product build (the product's addresses and delays)
#   GlyphRainSetup.exe   the installer (NSIS)
#   README.txt           for users: install, set up, remove, where things live
#   licences/            the notices and licences of the fonts and libraries in it
#   SHA256SUMS           of all the above
#   scripts/release.sh [BUILD_DIR [DIST [cmake options]]]   (default build/release and dist)
# Two runs from one commit give the same bytes: the builds get no time stamps
# and no folder names (SOURCE_DATE_EPOCH is the commit's time), so that
# scripts/release-compare.sh can show it.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=$(realpath -m "${1:-build/release}")
dist=$(realpath -m "${2:-dist}")

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null || echo 0)
fi
export SOURCE_DATE_EPOCH

# The saver. Folder names leave the objects (file names in messages and debug
# information), the linker writes no time stamp into the PE headers.
prefix_maps="-ffile-prefix-map=$root/=src/ -ffile-prefix-map=$build/=build/"
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
  -DGLYPHRAIN_TEST_ENDPOINTS=OFF -DCMAKE_BUILD_TYPE=Release \
  "-DCMAKE_C_FLAGS=$prefix_maps" "-DCMAKE_CXX_FLAGS=$prefix_maps" \
  "-DCMAKE_EXE_LINKER_FLAGS=-Wl,--no-insert-timestamp" "${@:3}" >/dev/null
cmake --build "$build" -j "${GLYPHRAIN_JOBS:-$(nproc)}" --target glyphrain_scr
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || { echo "release: no project version in $build/CMakeCache.txt" >&2; exit 1; }
version_quad=$(echo "$version.0.0.0" | cut -d. -f1-4)  # the four numbers of a version block

# What the setup program carries, gathered with fixed times.
stage=$build/stage
rm -rf "$stage"; mkdir -p "$stage/licences"
cp "$build/bin/glyphrain.scr" src/resources/glyphrain.ico "$stage/"
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
sed "s/@VERSION@/$version/g" installer/README.txt | sed 's/\r*$/\r/' >"$stage/README.txt"
crlf src/resources/NOTICE "$stage/licences/artwork-notice.txt"
while read -r name package; do
  crlf "/usr/share/doc/$package/copyright" "$stage/licences/$name.txt"
done <installer/licences.list
# The welcome and finish pages' picture: the program icon on the rain's black.
convert -size 164x314 xc:black \( "src/resources/glyphrain.ico[0]" -resize 128x128 \) \
  -gravity center -geometry +0-40 -composite -strip -type TrueColor BMP3:"$stage/wizard.bmp"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_QUAD="$version_quad" -DSTAGE="$stage" -DOUTFILE="$stage/GlyphRainSetup.exe" \
  installer/GlyphRain.nsi

rm -rf "$dist"; mkdir -p "$dist/licences"
cp "$stage/glyphrain.scr" "$stage/GlyphRainSetup.exe" "$stage/README.txt" "$dist/"
cp "$stage/licences/"*.txt "$dist/licences/"
(cd "$dist" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo "release $version in $dist:"
cat "$dist/SHA256SUMS"
