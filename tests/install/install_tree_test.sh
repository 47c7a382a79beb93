#!/usr/bin/env bash
# The installed tree, as the package lays it out and as a user who is not
# root meets it:
#  - installed into a DESTDIR, it holds every item the build puts in its
#    program folder (the programs and modules, every data file and folder),
#    and the shipped data files as built;
#  - the installed files are made read-only, as root's are to a user; run as
#    root, the programs run as an unprivileged user (root writes anywhere);
#  - started with a fresh HOME and no program folder named, the programs use
#    ~/.local/share/Tessaline, seeded with links to the shipped files and a
#    copy of Dep.db that the user can write; a second start changes nothing
#    already there; a newer shipped Dep.db is merged into the user's copy,
#    keeping the user's own row.
# Usage: install_tree_test.sh <build folder>
set -euo pipefail
build=$(readlink -f "$1")
work=$(mktemp -d)
trap 'chmod -R u+w "$work"; rm -rf "$work"' EXIT
fail() { echo "ÉCHEC : $*" >&2; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
prefix="$work/root/usr"
programs="$prefix/lib/tessaline"
shared="$prefix/share/tessaline"
for f in bin/Orvane bin/score share/applications/fr.tessaline.Orvane.desktop \
         share/metainfo/fr.tessaline.Orvane.metainfo.xml \
         share/icons/hicolor/scalable/apps/fr.tessaline.Orvane.svg share/man/fr/man1/Orvane.1.gz; do
  [ -e "$prefix/$f" ] || fail "$f manque dans l'arbre installé"
done
[ "$(readlink "$prefix/bin/Orvane")" = ../lib/tessaline/Orvane ] || fail "lien /usr/bin/Orvane"

# Every item of the build's program folder is installed, in the programs'
# folder or with the shipped files; left out: what only the build uses (the
# Qt Designer plugin, the controls' gallery) and the files the programs
# write there when run from the build (settings, notes, scratch files).
build_only='^(designer|lumenkit-gallery|.*\.(cfg|ini|dat|tmp)|Post-It\.txt|Euro\.txt)$'
expected=$(ls -A "$build/bin" | grep -Ev "$build_only" | sort)
installed=$( (ls -A "$programs"; ls -A "$shared") | sort)
[ "$expected" = "$installed" ] || fail "l'arbre installé diffère du dossier du programme de la construction :
$(diff <(echo "$expected") <(echo "$installed") | sed -n "s/^</  manque dans l'installation :/p; s/^>/  en trop :/p")"
while IFS= read -r item; do
  diff -r "$build/bin/$item" "$shared/$item" >/dev/null || fail "$item installé diffère de celui de la construction"
done < <(ls -A "$shared")
# The modules, loaded at run time, find every library they need.
for module in "$programs"/libTessaline*.so; do
  ! ldd "$module" | grep -q "not found" || fail "$(basename "$module") : bibliothèque introuvable"
done

# Installed files belong to root: read-only to the user who runs them.
chmod -R a-w "$prefix"
# Run as root, the programs run as the tests' user (or nobody) instead.
as_user=()
if [ "$(id -u)" -eq 0 ]; then
  account=tessaline-test
  id -u "$account" >/dev/null 2>&1 || account=nobody
  as_user=(setpriv --reuid="$(id -u "$account")" --regid="$(id -g "$account")" --clear-groups --)
  chmod 755 "$work"
fi
home="$work/home"
mkdir -p "$home/run" "$home/tmp"
chmod 700 "$home/run" "$home/tmp"
[ ${#as_user[@]} -eq 0 ] || chown -R "$account:" "$home"
user="$home/.local/share/Tessaline"
as_the_user() {
  env -u XDG_DATA_HOME -u XDG_CONFIG_HOME -u TESSALINE_DOSSIER HOME="$home" TMPDIR="$home/tmp" XDG_RUNTIME_DIR="$home/run" \
      QT_QPA_PLATFORM=offscreen "${as_user[@]}" "$@"
}

# Orvane has no way to end by itself: it runs a few seconds, then is asked to stop.
run_orvane() { as_the_user timeout -s TERM 6 "$prefix/bin/Orvane" >/dev/null 2>&1 || true; }
run_score() { as_the_user env TESSALINE_QUITTER_APRES_AFFICHAGE=1 timeout 30 "$prefix/bin/score" >/dev/null 2>&1 \
                || fail "score ne s'est pas terminé normalement"; }
biology_count() { as_the_user sqlite3 "$user/Dep.db" "SELECT COUNT(*) FROM Biologie WHERE Item = '$1'"; }

run_orvane
[ -d "$user" ] || fail "dossier personnel $user non créé"
while IFS= read -r item; do
  [ "$(readlink -f "$user/$item")" = "$(readlink -f "$shared/$item")" ] || fail "$item non relié aux fichiers livrés"
done < <(ls -A "$shared" | grep -vx Dep.db)
[ -f "$user/Aide_Post-It/index.html" ] || fail "livre d'aide des notes introuvable depuis le dossier personnel"
[ -f "$user/Aide_Orvane/21.html" ] || fail "page d'aide de SCORE2 introuvable depuis le dossier personnel"
{ [ -f "$user/Dep.db" ] && [ ! -L "$user/Dep.db" ]; } || fail "Dep.db n'est pas une copie propre à l'utilisateur"
cmp -s "$user/Dep.db" "$shared/Dep.db" || fail "Dep.db copiée diffère de celle livrée"
# The practitioner's own test: the user can add it to the biology table.
as_the_user sqlite3 "$user/Dep.db" "INSERT INTO Biologie (Item, ConvASSI) VALUES ('Mon examen', 3)" \
  || fail "la table de biologie de l'utilisateur ne peut pas être modifiée"
[ "$(biology_count 'Mon examen')" = 1 ] || fail "ligne de l'utilisateur non enregistrée"
run_score

# A file of the user's own, and the state of everything, before the second starts.
as_the_user sh -c 'printf "Mes saints\r\n" > "$1/Saints.txt.perso" &&
                   rm "$1/Saints.txt" && cat "$2/Saints.txt" > "$1/Saints.txt" && echo "# à moi" >> "$1/Saints.txt"' \
  sh "$user" "$shared"
snapshot() { (cd "$user" && find . -printf '%p %y %s %l\n' | sort && find . -type f -exec md5sum {} + | sort); }
before=$(snapshot)
run_orvane
run_score
after=$(snapshot)
# Files may be added (settings written at close); none already there may change.
changed=$(comm -23 <(echo "$before") <(echo "$after"))
[ -z "$changed" ] || fail "la deuxième mise en route a changé : $changed"
tail -1 "$user/Saints.txt" | grep -q '# à moi' || fail "fichier de l'utilisateur remplacé"
[ -z "$(ls "$programs" | grep -v -e '^Orvane$' -e '^score$' -e '^lib')" ] \
  || fail "fichiers écrits à côté des programmes : $(ls "$programs")"

# A package upgrade ships a new biology row: the next start merges it into
# the user's copy and keeps the user's own.
chmod u+w "$shared" "$shared/Dep.db"
sqlite3 "$shared/Dep.db" "INSERT INTO Biologie (Item, ConvASSI) VALUES ('Nouvel examen livré', 2);
                          INSERT INTO BiologieReference (Item, ConvASSI) VALUES ('Nouvel examen livré', 2);
                          PRAGMA user_version = 424242"
chmod a-w "$shared" "$shared/Dep.db"
run_orvane
[ "$(biology_count 'Nouvel examen livré')" = 1 ] || fail "Dep.db de l'utilisateur non mise à jour"
[ "$(biology_count 'Mon examen')" = 1 ] || fail "ligne de l'utilisateur perdue à la mise à jour"
echo "dossier personnel : $(ls "$user" | tr '\n' ' ')"
