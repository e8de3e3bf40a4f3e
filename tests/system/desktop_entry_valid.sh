#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators.
#   desktop_entry_valid.sh DESKTOP_ENTRY METAINFO
set -euo pipefail
desktop-file-validate "$1"
echo "PASS: desktop entry"
appstreamcli validate --no-net --pedantic "$2"
echo "PASS: AppStream metadata"
