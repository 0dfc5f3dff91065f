#!/usr/bin/env bash
# Installs the Debian packages the library needs (only those missing), then
# configures and builds it in build/. Safe to run again.
#   TOVRA_BUILD_DIR  build directory (default: build)
#   extra arguments  are passed to the CMake configure step
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(g++ cmake make pkg-config ccache tzdata
          libxerces-c-dev libclhep-dev libfftw3-dev libboost-dev libboost-filesystem-dev
          libgtest-dev libgmock-dev libbenchmark-dev libgeographiclib-dev libssl-dev
          clang-14 libclang-rt-14-dev)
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
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" "$@" >/dev/null
cmake --build "$build" -j"$(nproc)"
