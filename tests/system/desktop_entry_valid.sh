#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
#   desktop_entry_valid.sh PACKAGING_DIR
set -euo pipefail
desktop-file-validate "$1/org.example.tadhkir.desktop"
echo "PASS: desktop entry"
appstreamcli validate --no-net --pedantic "$1/org.example.tadhkir.metainfo.xml"
echo "PASS: AppStream metadata"
