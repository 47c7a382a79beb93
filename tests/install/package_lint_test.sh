#!/usr/bin/env bash
# Builds the Debian package from this build and checks it as Debian would:
# lintian without error, the AppStream metadata and the menu entry valid.
# Skipped (77) when lintian or appstreamcli is missing.
# Usage: package_lint_test.sh <build folder> <source folder>
set -euo pipefail
build=$(readlink -f "$1")
source=$(readlink -f "$2")
command -v lintian >/dev/null && command -v appstreamcli >/dev/null || { echo "lintian ou appstreamcli absent"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

appstreamcli validate --no-net "$source/packaging/fr.tessaline.Orvane.metainfo.xml"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$source/packaging/fr.tessaline.Orvane.desktop"
fi
(cd "$build" && cpack -G DEB -B "$work" >/dev/null)
deb=$(ls "$work"/tessaline_*.deb)
# Errors fail the test; warnings are listed for the reader.
lintian --fail-on error "$deb"
