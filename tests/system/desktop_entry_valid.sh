#!/usr/bin/env bash
# The desktop entry and the AppStream metadata pass their validators, strictly.
#   desktop_entry_valid.sh DESKTOP_ENTRY METAINFO
set -euo pipefail

# validate FORGIVEN ISSUE COMMAND…: passes where the validator passes. A validator older than
# the format (Debian 12's) complains of what a newer format added; those complaints alone, the
# lines matching FORGIVEN among those matching ISSUE, are no failure.
validate() {
    local forgiven=$1 issue=$2 report status=0
    shift 2
    report=$("$@" 2>&1) || status=$?
    echo "$report"
    ((status == 0)) && return 0
    grep -qE "$forgiven" <<<"$report" && ! grep -E "$issue" <<<"$report" | grep -qvE "$forgiven"
}

# SingleMainWindow came with version 1.5 of the desktop entry format.
validate ': error: file contains key "SingleMainWindow" in group "Desktop Entry", but keys extending' \
    ': (error|warning): ' desktop-file-validate "$1"
echo "PASS: desktop entry"
# The makers' name is in <developer id=…><name> for AppStream 1.0 and in <developer_name> for
# Debian 12's software centres (below): each validator tells of the other's, as an info. Such an
# info is excused by its exact tag, on the line of the element that the other release needs, and
# by nothing else; every other issue, and any other line, fails.
declare -A needed_by_the_other_release=(
    ["unknown-tag developer"]='^ *<developer id='           # AppStream before 1.0
    ["developer-name-tag-deprecated"]='^ *<developer_name>' # AppStream 1.0
)
excused() { # excused ISSUE_LINE METAINFO
    [[ "$1" =~ ^I:\ [^:]+:([0-9]+):\ (.+)$ ]] || return 1
    local element=${needed_by_the_other_release[${BASH_REMATCH[2]}]:-}
    [[ -n "$element" ]] && sed -n "${BASH_REMATCH[1]}p" "$2" | grep -qE "$element"
}
status=0
report=$(appstreamcli validate --strict --no-net --pedantic "$2" 2>&1) || status=$?
echo "$report"
if ((status != 0)); then
    issues=$(grep -E '^[EWI]: ' <<<"$report") || { echo "FAIL: AppStream metadata" >&2; exit 1; }
    while read -r issue; do
        excused "$issue" "$2" || { echo "FAIL: AppStream metadata: $issue" >&2; exit 1; }
    done <<<"$issues"
fi
echo "PASS: AppStream metadata"
# The makers' name, for the software centres of AppStream 1.0 and for Debian 12's.
for tag in '<developer id="[^"]+">' '<developer_name>'; do
    grep -A1 -E "^ *$tag" "$2" | grep -q 'The Tadhkir developers' || { echo "FAIL: no $tag with the makers' name" >&2; exit 1; }
done
echo "PASS: the makers named in <developer> and <developer_name>"
# Software centres show the summary on one line: AppStream's guidelines ask about 35 characters,
# which Debian 12's validator does not yet measure.
summary=$(sed -n 's:^ *<summary>\(.*\)</summary>$:\1:p' "$2")
((${#summary} > 0 && ${#summary} <= 35)) || { echo "FAIL: summary \"$summary\"" >&2; exit 1; }
echo "PASS: summary of ${#summary} characters"
