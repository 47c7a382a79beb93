#!/usr/bin/env bash
# The installed tree, as the package lays it out: installed into a DESTDIR,
# started with a fresh HOME and no program folder named, the programs use
# ~/.local/share/Tessaline, seeded with links to the shipped files; a
# second start changes nothing already there.
# Usage: install_tree_test.sh <build folder>
set -euo pipefail
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "ÉCHEC : $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/root/usr"
for f in bin/Orvane bin/score lib/tessaline/Orvane lib/tessaline/score lib/tessaline/libLumenkit.so \
         lib/tessaline/libTessalineSon.so lib/tessaline/libTessalineImpression.so \
         lib/tessaline/libTessalineDepDb.so share/tessaline/Saints.txt share/tessaline/Aide_Orvane/index.html \
         share/applications/fr.tessaline.Orvane.desktop share/metainfo/fr.tessaline.Orvane.metainfo.xml \
         share/icons/hicolor/scalable/apps/fr.tessaline.Orvane.svg share/man/fr/man1/Orvane.1.gz; do
  [ -e "$prefix/$f" ] || fail "$f manque dans l'arbre installé"
done
[ "$(readlink "$prefix/bin/Orvane")" = ../lib/tessaline/Orvane ] || fail "lien /usr/bin/Orvane"
# The modules, loaded at run time, find every library they need.
for module in "$prefix"/lib/tessaline/libTessaline*.so; do
  ! ldd "$module" | grep -q "not found" || fail "$(basename "$module") : bibliothèque introuvable"
done

export HOME="$work/home" QT_QPA_PLATFORM=offscreen
unset XDG_DATA_HOME TESSALINE_DOSSIER
mkdir -p "$HOME"
user="$HOME/.local/share/Tessaline"

# Orvane has no way to end by itself: it runs a few seconds, then is asked to stop.
run_orvane() { timeout -s TERM 6 "$prefix/bin/Orvane" >/dev/null 2>&1 || true; }
run_score() { TESSALINE_QUITTER_APRES_AFFICHAGE=1 timeout 30 "$prefix/bin/score" >/dev/null 2>&1 \
                || fail "score ne s'est pas terminé normalement"; }

run_orvane
[ -d "$user" ] || fail "dossier personnel $user non créé"
for item in Saints.txt Aide_Orvane; do
  [ "$(readlink -f "$user/$item")" = "$(readlink -f "$prefix/share/tessaline/$item")" ] \
    || fail "$item non relié aux fichiers livrés"
done
[ -f "$user/Aide_Orvane/index.html" ] || fail "livre d'aide introuvable depuis le dossier personnel"
run_score

# A file of the user's own, and the state of everything, before the second starts.
printf 'Mes saints\r\n' > "$user/Saints.txt.perso"
rm "$user/Saints.txt" && cp "$prefix/share/tessaline/Saints.txt" "$user/Saints.txt" && echo "# à moi" >> "$user/Saints.txt"
snapshot() { (cd "$user" && find . -printf '%p %y %s %l\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(snapshot)
run_orvane
run_score
after=$(snapshot)
# Files may be added (settings written at close); none already there may change.
changed=$(comm -23 <(echo "$before") <(echo "$after"))
[ -z "$changed" ] || fail "la deuxième mise en route a changé : $changed"
tail -1 "$user/Saints.txt" | grep -q '# à moi' || fail "fichier de l'utilisateur remplacé"
[ -w "$prefix/lib/tessaline" ] && [ -n "$(ls "$prefix/lib/tessaline" | grep -v -e '^Orvane$' -e '^score$' -e '^lib')" ] \
  && fail "fichiers écrits à côté des programmes : $(ls "$prefix/lib/tessaline")"
echo "dossier personnel : $(ls "$user" | tr '\n' ' ')"
