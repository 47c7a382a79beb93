#!/usr/bin/env bash
# Fuzzes the readers of the program folder's files and of typed values with
# libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer (clang), in a
# build folder of its own, build-fuzz:
#
#   scripts/fuzz.sh                 every target in turn, 60 s each
#   scripts/fuzz.sh notes_file 600  one target (tests/fuzz/fuzz_<target>.cpp), 600 s
#   scripts/fuzz.sh all 300         every target, 300 s each
#
# What a run finds new is merged into tests/fuzz/corpus/<target>/ (-merge=1,
# so only inputs that reach new code are kept); commit them with the change
# that made them reachable. An input that breaks a property, or takes
# longer or more memory than the target's bound, is minimised into
# build-fuzz/fautes/<target>/ and the script ends with status 1: fix the
# reader, add the minimised input to the corpus, and ./test.sh replays it
# from then on. Extra libFuzzer options go through FUZZ_OPTIONS
# (FUZZ_OPTIONS="-runs=10000000" to stop after so many inputs); FUZZ_CORPUS
# names another folder to merge into (a measurement that must not grow the
# committed corpus).
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."
root=$PWD
cible=${1:-all}
secondes=${2:-60}
build=${FUZZ_BUILD:-build-fuzz}

# clang and its libFuzzer runtime (Debian 12: clang-14, libclang-rt-14-dev).
manque=()
command -v clang++ >/dev/null || manque+=(clang)
ls /usr/lib/llvm-*/lib/clang/*/lib/linux/libclang_rt.fuzzer-x86_64.a >/dev/null 2>&1 || manque+=(libclang-rt-14-dev)
if [ ${#manque[@]} -gt 0 ]; then
  ./scripts/install-deps.sh
  echo "Installation de : ${manque[*]}"
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${manque[@]}"
fi

# Every unit instrumented for coverage; the targets alone get libFuzzer's main.
if [ ! -f "$build/build.ninja" ]; then
  CC=clang CXX=clang++ cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DTESS_SANITIZE=ON \
    -DTESS_FUZZ=ON -DTESS_BUILD_BENCH=OFF \
    -DCMAKE_CXX_FLAGS="-fsanitize=fuzzer-no-link" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
fi

toutes=$(sed -n 's/^tess_fuzz_target(\([a-z_0-9]*\) .*/\1/p' tests/fuzz/CMakeLists.txt)
if [ "$cible" = all ]; then
  cibles=$toutes
else
  echo "$toutes" | grep -qx "$cible" || { echo "Cible inconnue : $cible (parmi : $(echo $toutes))" >&2; exit 2; }
  cibles=$cible
fi
cmake --build "$build" --target $(for c in $cibles; do echo "fuzz_$c"; done)

# The bound of each target: the limit its replay test applies (LIMIT_MS).
limite_ms() { sed -n "s/^tess_fuzz_target($1 LIMIT_MS \([0-9]*\) .*/\1/p" tests/fuzz/CMakeLists.txt; }

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:allocator_may_return_null=1:quarantine_size_mb=64
export LSAN_OPTIONS=suppressions=$root/tests/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export QT_QPA_PLATFORM=offscreen LANG=C.UTF-8
# The scratch folders of the targets in memory: the rewrites flush to disk.
[ -d /dev/shm ] && [ -w /dev/shm ] && export TMPDIR=/dev/shm
statut=0
for c in $cibles; do
  exe=$root/$build/fuzz-bin/fuzz_$c
  corpus=${FUZZ_CORPUS:-$root/tests/fuzz/corpus}/$c
  travail=$root/$build/corpus/$c
  fautes=$root/$build/fautes/$c
  mkdir -p "$corpus" "$travail" "$fautes"
  timeout_s=$(( ($(limite_ms "$c") + 999) / 1000 ))
  # No allocation above 64 MB: the largest file a reader takes is 4.75 MB
  # (Notes.dat), and a reader that asks for more has lost its bound. The
  # whole process stays within 1 GB, AddressSanitizer's quarantine and the
  # corpus in memory included.
  bornes=(-timeout="$timeout_s" -rss_limit_mb=1024 -malloc_limit_mb=64 -max_len=${FUZZ_MAX_LEN:-8192})
  echo "== $c ($secondes s)"
  set +e
  (cd "$fautes" && "$exe" "${bornes[@]}" -max_total_time="$secondes" -print_final_stats=1 \
     -artifact_prefix="$fautes/" ${FUZZ_OPTIONS:-} "$travail" "$corpus" 2>&1 | tee "$root/$build/$c.log" |
     grep -aE '^(#[0-9]+[[:space:]]+(INITED|DONE)|stat::|==[0-9]+==ERROR|SUMMARY|.*propriété non tenue)')
  st=${PIPESTATUS[0]}
  set -e
  if [ "$st" -ne 0 ]; then
    statut=1
    for faute in "$fautes"/crash-* "$fautes"/timeout-* "$fautes"/oom-*; do
      [ -f "$faute" ] || continue
      case $faute in *.min) continue ;; esac
      "$exe" "${bornes[@]}" -minimize_crash=1 -max_total_time=60 -exact_artifact_path="$faute.min" "$faute" \
        >/dev/null 2>&1 || true
      echo "Faute : $faute (minimisée : $faute.min)"
    done
  fi
  # What reached new code joins the corpus.
  "$exe" -merge=1 "${bornes[@]}" "$corpus" "$travail" >/dev/null 2>&1 || true
done
exit $statut
