#!/usr/bin/env bash
# Installs, from Debian's packages, everything the builds, the tests and the
# artwork tool need, and generates the locales the tests and screenshots run
# under. Safe to run again: apt-get and locale-gen skip what is already there.
set -euo pipefail

packages=(
  # builds
  cmake ninja-build g++ clang libclang-rt-14-dev pkg-config
  g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 libz-mingw-w64-dev
  zlib1g-dev libstb-dev
  # the setup program, and the package for administrators (wixl; faketime holds its time stamp)
  nsis msitools wixl faketime
  libgl1-mesa-dev libglu1-mesa-dev libosmesa6-dev
  libgtest-dev libbenchmark-dev
  # the texts' catalogue: gettext's msgmerge brings the languages' files up to date
  gettext
  # artwork tool
  libfreetype-dev fonts-dejavu-core fonts-liberation fonts-freefont-ttf
  fonts-dejavu-extra fonts-mplus fonts-courier-prime
  # installed faces whose solids the tests compare with their outlines (a CJK face), and
  # faces the "Font..." set's tests draw signs from that other faces lack (emoji among them)
  fonts-wqy-microhei fonts-symbola
  # running and testing under Wine
  wine wine64 xvfb xserver-xephyr xdotool x11-apps x11-utils imagemagick python3
  # the locales Wine takes its code page and interface language from (LANG), below
  locales
)

# The interface languages the tests and screenshots run the saver under.
locales=(en_US de_DE fr_FR es_ES it_IT pt_BR ja_JP zh_CN ko_KR)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update -q
  $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

# locale -a lists a generated locale as, for example, "de_DE.utf8".
absent=()
for l in "${locales[@]}"; do
  locale -a 2>/dev/null | grep -qx "$l.utf8" || absent+=("$l")
done
if [ ${#absent[@]} -gt 0 ]; then
  for l in "${absent[@]}"; do
    # Uncomment the locale's line in /etc/locale.gen, or add it, so locale-gen makes it.
    if grep -qE "^# *$l\.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      $sudo sed -i -E "s/^# *($l\.UTF-8 UTF-8)/\1/" /etc/locale.gen
    elif ! grep -qE "^$l\.UTF-8 UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l.UTF-8 UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
    fi
  done
  $sudo locale-gen
fi
