#!/bin/bash
# Starts a CUPS scheduler of its own in a private folder (no root needed:
# it runs as whoever starts it), with one queue "Tessaline" made the default
# whose back end writes each job, as received, to a file; then runs the
# Qt test that prints the patient's page through the program and reads that
# file back. Exit 77 (skipped) when no scheduler can start here.
#   impressioncups_test.sh <calobs_impressioncups executable>
set -u
test_program=$1
skip() { echo "SKIP : $*"; exit 77; }

cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
[ -x "$cupsd" ] || skip "cupsd est absent (paquet cups-daemon)"
command -v lpadmin >/dev/null || skip "lpadmin est absent (paquet cups-client)"

root=$(mktemp -d "${TMPDIR:-/tmp}/tessaline-cups-XXXXXX") || skip "pas de dossier temporaire"
cupsd_pid=
finish() {
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null
    wait "$cupsd_pid" 2>/dev/null
  fi
  rm -rf "$root"
}
trap finish EXIT
trap 'exit 1' INT TERM HUP

mkdir -p "$root"/{conf/ppd,spool/tmp,log,cache,state,bin/backend,out,home}
ln -s /usr/lib/cups/daemon "$root/bin/daemon"
ln -s /usr/lib/cups/notifier "$root/bin/notifier"
# The back end: the job's bytes go to the file named by the queue's URI,
# renamed into place once whole. Mode 0700: run as the scheduler's user.
cat > "$root/bin/backend/tessfichier" <<'BACKEND'
#!/bin/sh
[ $# -eq 0 ] && { echo 'file tessfichier "Unknown" "Fichier de test Tessaline"'; exit 0; }
out=${DEVICE_URI#tessfichier:}
cat ${6:+"$6"} > "$out.part" && mv "$out.part" "$out"
BACKEND
chmod 0700 "$root/bin/backend/tessfichier"

socket="$root/cups.sock"
cat > "$root/conf/cupsd.conf" <<CONF
LogLevel info
Listen $socket
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF
cat > "$root/conf/cups-files.conf" <<CONF
ServerRoot $root/conf
StateDir $root/state
CacheDir $root/cache
RequestRoot $root/spool
TempDir $root/spool/tmp
AccessLog $root/log/access_log
ErrorLog $root/log/error_log
PageLog $root/log/page_log
Printcap $root/state/printcap
ServerBin $root/bin
DataDir /usr/share/cups
CONF

"$cupsd" -f -c "$root/conf/cupsd.conf" -s "$root/conf/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$socket HOME=$root/home
running() { [ -S "$socket" ] && [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
for _ in $(seq 100); do
  running && break
  kill -0 "$cupsd_pid" 2>/dev/null || break
  sleep 0.1
done
if ! running; then
  cat "$root/log/error_log" 2>/dev/null | tail -5
  skip "l'ordonnanceur CUPS privé n'a pas pu démarrer"
fi

received="$root/out/recu"
lpadmin -p Tessaline -E -v "tessfichier:$received" -D "File de test Tessaline" || exit 1
lpadmin -d Tessaline || exit 1
[ "$(LC_ALL=C lpstat -d)" = "system default destination: Tessaline" ] || { lpstat -d; exit 1; }

TESS_FICHIER_RECU_CUPS=$received "$test_program"
status=$?
[ $status -eq 0 ] || tail -20 "$root/log/error_log"
exit $status
