#!/usr/bin/env bash
# Runs a command as the unprivileged user of the tests, so that a test of
# file permissions sees what a GP would see (root reads and writes anything).
#   scripts/as-test-user.sh <build folder> <command> [arguments...]
# Run as root. Creates the user when missing (tessaline-test, no login, no
# home of its own), lets it read the source tree, traverse the folders above
# it (a clone under /root, say) and write the build folder, then runs the
# command as that user with a fresh HOME and TMPDIR, removed afterwards.
# Access is granted to that one user through ACLs when the file system
# takes them; otherwise folders above get o+x and the build folder is
# handed to the user.
set -euo pipefail
user=${TESSALINE_TEST_USER:-tessaline-test}
build=$(readlink -f "$1")
shift
source_tree=$(dirname "$(dirname "$(readlink -f "$0")")")
[ "$(id -u)" -eq 0 ] || { echo "as-test-user.sh : à lancer en root" >&2; exit 2; }

if ! id -u "$user" >/dev/null 2>&1; then
  useradd --system --user-group --no-create-home --home-dir /nonexistent \
          --shell /usr/sbin/nologin "$user"
fi
uid=$(id -u "$user")
gid=$(id -g "$user")
as_user() { setpriv --reuid="$uid" --regid="$gid" --clear-groups -- "$@"; }

acl=0
command -v setfacl >/dev/null && setfacl -m "u:$user:rx" "$build" 2>/dev/null && acl=1
# Every folder from / to the trees: traversable (not listable) by the user.
for tree in "$source_tree" "$build"; do
  dir=$tree
  while [ "$dir" != / ]; do
    dir=$(dirname "$dir")
    as_user test -x "$dir" && continue
    if [ $acl -eq 1 ]; then setfacl -m "u:$user:x" "$dir"; else chmod o+x "$dir"; fi
  done
done
# The build folder: the tests write there (ctest's logs, an install manifest).
if [ $acl -eq 1 ]; then
  setfacl -R -m "u:$user:rwX,m::rwX" "$build"
else
  chown -R "$uid:$gid" "$build"
fi
# The sources: read only (a clone made with a strict umask).
if ! as_user test -r "$source_tree/tests/lsan.supp"; then
  if [ $acl -eq 1 ]; then setfacl -R -m "u:$user:rX" "$source_tree"; else chmod -R o+rX "$source_tree"; fi
fi

scratch=$(mktemp -d /tmp/tessaline-test.XXXXXX)
trap 'rm -rf "$scratch"' EXIT
mkdir -m 700 "$scratch/home" "$scratch/tmp" "$scratch/run"
chown -R "$uid:$gid" "$scratch"
chmod 755 "$scratch"
status=0
env -u XDG_CONFIG_HOME -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME -u MAIL \
    HOME="$scratch/home" TMPDIR="$scratch/tmp" XDG_RUNTIME_DIR="$scratch/run" \
    USER="$user" LOGNAME="$user" \
    setpriv --reuid="$uid" --regid="$gid" --clear-groups -- "$@" || status=$?
exit $status
