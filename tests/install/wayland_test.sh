#!/usr/bin/env bash
# Both programs under a Wayland compositor (weston's headless back end,
# Qt's wayland platform): score paints its window and ends by itself,
# Orvane runs its first seconds without crashing.
# Skipped (77) when weston or Qt's Wayland plugin is missing.
# Usage: wayland_test.sh <program folder of the build>
set -euo pipefail
programs=$1
command -v weston >/dev/null || { echo "weston absent"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so >/dev/null 2>&1 || { echo "qt6-wayland absent"; exit 77; }
work=$(mktemp -d)
export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$work/dossier"
weston --backend=headless-backend.so --socket=tess-test --idle-time=0 >"$work/weston.log" 2>&1 &
compositor=$!
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$work"' EXIT
for _ in $(seq 50); do [ -S "$XDG_RUNTIME_DIR/tess-test" ] && break; sleep 0.2; done
[ -S "$XDG_RUNTIME_DIR/tess-test" ] || { cat "$work/weston.log"; echo "weston n'a pas démarré"; exit 1; }
export WAYLAND_DISPLAY=tess-test QT_QPA_PLATFORM=wayland HOME="$work"
# Qt's Wayland plugin leaks the clipboard's data when the compositor has no
# seat (the headless one has none): not ours to find here.
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0"

TESSALINE_QUITTER_APRES_AFFICHAGE=1 timeout 60 "$programs/score" --dossier "$work/dossier" >"$work/score.out" 2>&1 \
  || { cat "$work/score.out"; echo "score n'a pas fini normalement sous Wayland"; exit 1; }
grep -q peint "$work/score.out" || { cat "$work/score.out"; echo "score n'a rien peint"; exit 1; }

rc=0
timeout -s TERM 8 "$programs/Orvane" --dossier "$work/dossier" >"$work/orvane.out" 2>&1 || rc=$?
# 124: still running when asked to stop, as it should be.
[ "$rc" -eq 124 ] || { cat "$work/orvane.out"; echo "Orvane s'est arrêté (code $rc) sous Wayland"; exit 1; }
echo "score et Orvane démarrent sous Wayland"
