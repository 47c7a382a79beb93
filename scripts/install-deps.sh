#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the programs need,
# only those that are missing. Runs apt-get as root, or through sudo.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config lld
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-svg-dev libqt6svg6
  libqt6sql6-sqlite qt6-translations-l10n qt6-qpa-plugins
  libgtest-dev libgmock-dev libbenchmark-dev
  xvfb xauth xdotool xclip poppler-utils imagemagick sqlite3
  fonts-dejavu-core fonts-liberation
  qt6-tools-dev qt6-tools-dev-tools designer-qt6 libqt6opengl6-dev
  lintian appstream desktop-file-utils librsvg2-bin weston qt6-wayland acl
  cups-daemon cups-client
)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installation des paquets manquants : ${missing[*]}"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
