#!/usr/bin/env bash
# Builds what a Windows user downloads, into DIST (default dist/):
#   glyphrain.scr        the product build (the product's addresses and delays)
#   GlyphRainSetup.exe   the installer (NSIS)
#   GlyphRain.msi        the package for administrators (Windows Installer)
#   README.txt           for users: install, set up, remove, where things live
#   LICENSE.txt          the product's own terms
#   licences/            the notices and licences of the fonts and libraries in it
#   winget/              the package manager's manifest of both installers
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
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
home_page=$(cache GLYPHRAIN_HOME_PAGE)
support_address=$(cache GLYPHRAIN_SUPPORT_ADDRESS)
copyright=$(grep -m1 '^Copyright ' LICENSE)  # the product's terms, with their years

# What the setup program carries, gathered with fixed times.
stage=$build/stage
rm -rf "$stage"; mkdir -p "$stage/licences"
cp "$build/bin/glyphrain.scr" src/resources/glyphrain.ico "$stage/"
crlf() { sed 's/\r*$/\r/' "$1" >"$2"; }
sed -e "s/@VERSION@/$version/g" -e "s/@COPYRIGHT@/$copyright/g" installer/README.txt | sed 's/\r*$/\r/' >"$stage/README.txt"
crlf LICENSE "$stage/LICENSE.txt"
crlf installer/artwork-notice.txt "$stage/licences/artwork-notice.txt"
while read -r name package; do
  crlf "/usr/share/doc/$package/copyright" "$stage/licences/$name.txt"
done <installer/licences.list
# The welcome and finish pages' picture: the program icon on the rain's black.
convert -size 164x314 xc:black \( "src/resources/glyphrain.ico[0]" -resize 128x128 \) \
  -gravity center -geometry +0-40 -composite -strip -type TrueColor BMP3:"$stage/wizard.bmp"
# The setup program's languages, from the translations of src/texts/.
"${PYTHON:-python3}" scripts/texts.py setup "$stage/SetupLanguages.nsh"
find "$stage" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DVERSION_QUAD="$version_quad" -DCOPYRIGHT="$copyright" \
  -DHOME_PAGE="$home_page" -DHELP_LINK="mailto:$support_address" \
  -DSTAGE="$stage" -DOUTFILE="$stage/GlyphRainSetup.exe" installer/GlyphRain.nsi

# The package for administrators (Windows Installer, msitools' wixl). Its codes
# come from the version and the files, so that the same files give the same
# package; wixl and msibuild stamp the package with the time, held here at the
# commit's (faketime), and wixl draws a random package code, which msibuild
# replaces.
{
  echo '<Include>'
  keypath=yes
  for file in $(cd "$stage/licences" && ls -- *.txt | LC_ALL=C sort); do
    echo "  <File Id=\"licence_${file//[^A-Za-z0-9_.]/_}\" Name=\"$file\" Source=\"licences/$file\" KeyPath=\"$keypath\"/>"
    keypath=no
  done
  echo '</Include>'
} >"$stage/licences.wxi"
upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' installer/GlyphRain.wxs)
content=$(cat "$stage"/glyphrain.scr "$stage"/README.txt "$stage"/LICENSE.txt "$stage"/licences/*.txt installer/GlyphRain.wxs | sha256sum | cut -c1-64)
product_code=$(python3 -c "import uuid,sys; print(uuid.uuid5(uuid.UUID(sys.argv[1]), 'product ' + sys.argv[2]))" "$upgrade_code" "$version")
package_code=$(python3 -c "import uuid,sys; print(uuid.uuid5(uuid.UUID(sys.argv[1]), 'package ' + sys.argv[2]))" "$upgrade_code" "$version $content")
stamp=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S')
(cd "$stage" && TZ=UTC faketime -f "$stamp" wixl -a x64 -D Version="$version" -D ProductCode="$product_code" \
  -D PackageCode="$package_code" -D HomePage="$home_page" -D HelpLink="mailto:$support_address" \
  -o GlyphRain.msi "$root/installer/GlyphRain.wxs")
TZ=UTC faketime -f "$stamp" msibuild "$stage/GlyphRain.msi" -s "Glyph Rain" "Quillfen Graphics" "x64;1033" "{${package_code^^}}"

rm -rf "$dist"; mkdir -p "$dist/licences"
cp "$stage/glyphrain.scr" "$stage/GlyphRainSetup.exe" "$stage/GlyphRain.msi" "$stage/README.txt" "$stage/LICENSE.txt" "$dist/"
cp "$stage/licences/"*.txt "$dist/licences/"
# The manifest of Windows' package manager (winget): where the installers will
# be published is not known here, so their addresses are placeholders under
# the home page; the checksums are those of the files in dist/.
scripts/package-manifest.sh "$dist" "$version" "$home_page" "$copyright" "$product_code"
(cd "$dist" && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | LC_ALL=C sort | xargs sha256sum >SHA256SUMS)
echo "release $version in $dist:"
cat "$dist/SHA256SUMS"
