#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs the whole test suite headless.
# Started as root (CI), it builds as root, runs the few tests labelled
# needs_root as root, then every other test as an unprivileged user of its
# own (scripts/as-test-user.sh), so that permission tests see what a GP
# sees. Started as a normal user, it runs every test but those.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
./scripts/install-deps.sh
build=build-test
# -Og: the optimisations that keep the code close to its source; the
# suite runs nearly as fast under the sanitizers as at -O1, and a fresh
# build takes less time (a GoogleTest unit compiles in 8 s instead of 12).
# -g1: line tables only, enough for the file:line of every frame of a
# sanitizer report (inlined frames included), without the variables and
# types that -g adds to every unit.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESS_SANITIZE=ON \
      -DCMAKE_CXX_FLAGS_DEBUG="-Og -g1" >/dev/null
cmake --build "$build" -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
export LANG=C.UTF-8
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=0:strict_string_checks=1
export LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cd "$build"
run_ctest() { ctest --output-on-failure -j"$(nproc)" --timeout 300 "$@"; }
root_tests=$(ctest -N -L needs_root | sed -n 's/^ *Test *#[0-9]*: //p')

if [ "$(id -u)" -ne 0 ]; then
  if [ -n "$root_tests" ]; then
    echo "Tests laissés de côté (label needs_root : ils doivent tourner en root, lancer ./test.sh en root) :"
    echo "$root_tests" | sed 's/^/  /'
  fi
  run_ctest -LE needs_root
  exit
fi

status=0
if [ -n "$root_tests" ]; then
  echo "Tests qui demandent root, lancés en root :"
  run_ctest -L needs_root || status=$?
fi
echo "Tous les autres tests, lancés en utilisateur ordinaire :"
../scripts/as-test-user.sh . ctest --output-on-failure -j"$(nproc)" --timeout 300 -LE needs_root || status=$?
exit $status
