#!/usr/bin/env bash
# Installs the Debian packages the library needs (only those missing), then
# configures and builds it in build/. Safe to run again.
#   TOVRA_BUILD_DIR  build directory (default: build)
#   extra arguments  are passed to the CMake configure step; with
#                    -DTOVRA_BUILD_TESTS=OFF -DTOVRA_BUILD_BENCH=OFF only the
#                    library's own packages are installed
set -euo pipefail
cd "$(dirname "$0")/.."

library=(g++ cmake make pkg-config ccache
         libxerces-c-dev libclhep-dev libfftw3-dev libboost-dev libboost-filesystem-dev)
# the tests, the benchmarks and their references, and the fuzzers (scripts/fuzz.sh)
tools=(tzdata libgtest-dev libgmock-dev libbenchmark-dev libgeographiclib-dev libssl-dev
       clang-14 libclang-rt-14-dev)
tests=ON
bench=ON
for arg in "$@"; do
  case "$arg" in
    -DTOVRA_BUILD_TESTS=*) tests="${arg#*=}" ;;
    -DTOVRA_BUILD_BENCH=*) bench="${arg#*=}" ;;
  esac
done
packages=("${library[@]}")
if [ "$tests" != OFF ] || [ "$bench" != OFF ]; then
  packages+=("${tools[@]}")
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

build="${TOVRA_BUILD_DIR:-build}"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# Quiet when it works; the whole output when it does not.
if ! log=$(cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" 2>&1); then
  printf '%s\n' "$log" >&2
  echo "setup.sh: configuring $build failed" >&2
  exit 1
fi
cmake --build "$build" -j"$(nproc)"
