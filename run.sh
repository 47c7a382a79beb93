#!/usr/bin/env bash
# Installs what is missing, builds, and starts Orvane on a ready program folder
# (build/bin: the programs, libLumenkit.so and the data files beside them).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh
build=build
# Only the programs: the tests and benchmarks have their own build folders.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
      -DTESS_BUILD_TESTS=OFF -DTESS_BUILD_BENCH=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
program=$build/bin/Orvane
[ -x "$program" ] || program=$build/bin/lumenkit-gallery
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Pas d'écran graphique : lancement sous Xvfb (xvfb-run)."
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$program" "$@"
fi
exec "$program" "$@"
