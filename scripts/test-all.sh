#!/usr/bin/env bash
# Builds every tree and runs every test tier: native unit and drawing tests,
# the same under ASan+UBSan, a short fuzz smoke run, the end-to-end tests
# of the real glyphrain.scr under Wine on a private Xvfb display (the runs over
# two monitors on a nested display of two screens, those on a wide screen on a
# 1920x1080 one), and the release: dist/ made,
# its setup program installed and removed under Wine, and a second release built
# in other folders and compared byte for byte.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${GLYPHRAIN_JOBS:-$(nproc)}
phase() { echo "== $1 (at ${SECONDS}s)"; }

phase "the floors of the code"
python3 scripts/check-floors.py

phase "the resource script names every id"
python3 scripts/check-resource-ids.py

phase "the program calls Windows only through its wide functions"
python3 scripts/check-wide-calls.py

phase "native build and tests"
scripts/build.sh native
ctest --test-dir build/native -j "$jobs" --output-on-failure

phase "sanitizer build and tests"
scripts/build.sh asan
ASAN_OPTIONS=detect_leaks=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan-suppressions.txt \
  UBSAN_OPTIONS=print_stacktrace=1 \
  ctest --test-dir build/asan -j "$jobs" --output-on-failure

phase "fuzz smoke run"
scripts/build.sh fuzz
scripts/fuzz.sh smoke

# Wine and Xvfb now and then lose a display-mode switch or a window's first
# paint on a busy machine; an end-to-end test gets a second try, so only a
# failure that repeats fails the tier (ctest still prints the first failure).
wine_retry=(--repeat until-pass:2)

phase "Windows build and end-to-end tests under Wine"
scripts/build.sh windows
scripts/with-wine.sh build/windows/wineprefix \
  ctest --test-dir build/windows --output-on-failure "${wine_retry[@]}" -E '^(TwoMonitors|WideScreen|DisplayChange|Installer|Locale)\.'

# Wine keeps the user's number format in the prefix's registry, set by the
# session's own processes from the locale they started in: each language's
# runs get a session started in its locale.
phase "the dialog in each language's locale"
for locale in $(ctest --test-dir build/windows -N -R '^Locale\.' 2>/dev/null | sed -n 's/.*Locale\.\([A-Za-z_]*\)$/\1/p'); do
  LANG=$locale.UTF-8 LC_ALL=$locale.UTF-8 scripts/with-wine.sh "build/windows/wineprefix-$locale" \
    ctest --test-dir build/windows --output-on-failure "${wine_retry[@]}" -R "^Locale\.$locale\$"
done

phase "full-screen runs on a wide screen"
GLYPHRAIN_SCREEN=1920x1080x24 scripts/with-wine.sh build/windows/wineprefix-wide \
  ctest --test-dir build/windows --output-on-failure "${wine_retry[@]}" -R '^WideScreen\.'

phase "full-screen runs on a desktop of two monitors"
scripts/with-wine.sh --two-screens build/windows/wineprefix-two-screens \
  ctest --test-dir build/windows --output-on-failure "${wine_retry[@]}" -R '^TwoMonitors\.'

phase "full-screen runs while the display changes, on a virtual desktop"
scripts/with-wine.sh --virtual-desktop build/windows/wineprefix-virtual-desktop \
  ctest --test-dir build/windows --output-on-failure "${wine_retry[@]}" -R '^DisplayChange\.'

phase "release: dist/, its setup program and its package for administrators installed and removed under Wine"
scripts/release.sh
tests/wine/make-older-package.sh >/dev/null
scripts/with-wine.sh build/windows/wineprefix-installer \
  ctest --test-dir build/windows --output-on-failure "${wine_retry[@]}" -R '^Installer\.'

phase "release: a second release from other folders, compared byte for byte"
scripts/release-compare.sh
echo "== every tier passed in ${SECONDS}s"
