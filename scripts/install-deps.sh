#!/usr/bin/env bash
# Installs, from Debian's packages, everything the builds, the tests and the
# artwork tool need. Safe to run again: apt-get skips what is already there.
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
  # artwork tool
  libfreetype-dev fonts-dejavu-core fonts-liberation fonts-freefont-ttf
  fonts-dejavu-extra fonts-mplus fonts-courier-prime
  # installed faces whose solids the tests compare with their outlines (a CJK face), and
  # faces the "Font..." set's tests draw signs from that other faces lack (emoji among them)
  fonts-wqy-microhei fonts-symbola
  # running and testing under Wine
  wine wine64 xvfb xserver-xephyr xdotool x11-apps x11-utils imagemagick python3
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
