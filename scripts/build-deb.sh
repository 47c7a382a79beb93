#!/usr/bin/env bash
# Builds the Debian package tessaline_<version>_<arch>.deb in build-pkg/
# (optimised, without tests), ready for: sudo apt install ./build-pkg/tessaline_*.deb
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
./scripts/install-deps.sh
build=build-pkg
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DTESS_BUILD_TESTS=OFF -DTESS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
(cd "$build" && cpack -G DEB)
ls "$build"/tessaline_*.deb
