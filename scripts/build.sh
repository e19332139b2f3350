#!/usr/bin/env bash
# Configures and builds one of the trees under build/:
#   native   portable library, unit and drawing tests, benchmarks, tools
#   asan     the same with AddressSanitizer and UndefinedBehaviorSanitizer
#   fuzz     libFuzzer targets (clang)
#   windows  glyphrain.scr and the Wine test drivers (MinGW-w64), with the
#            loopback version-file address and short check delays of the tests
#   release  glyphrain.scr with the product's addresses and delays (MinGW-w64),
#            its installer and the rest of dist/ (scripts/release.sh)
# Extra arguments go to CMake's configure step (for example -DGLYPHRAIN_...=...).
set -euo pipefail
cd "$(dirname "$0")/.."
kind=${1:?usage: scripts/build.sh native|asan|fuzz|windows|release [cmake options]}; shift
jobs=${GLYPHRAIN_JOBS:-$(nproc)}  # a shared machine can ask for fewer
case "$kind" in
  native)  opts=() ;;
  asan)    opts=(-DGLYPHRAIN_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug) ;;
  fuzz)    opts=(-DGLYPHRAIN_FUZZ=ON -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++) ;;
  windows) opts=(-DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DGLYPHRAIN_TEST_ENDPOINTS=ON) ;;
  release) exec scripts/release.sh build/release dist "$@" ;;
  *) echo "unknown build: $kind" >&2; exit 2 ;;
esac
cmake -S . -B "build/$kind" -G Ninja "${opts[@]}" "$@" >/dev/null
cmake --build "build/$kind" -j "$jobs"
