#!/usr/bin/env bash
# Started where there is no display, the program says so on one line of stderr that names the
# displays it tried, and exits with status 1: no abort, no core dump.
set -uo pipefail
program=$1
failures=0

check() { # check NAME EXPECTED ENV…, EXPECTED a pattern the line must match
    local name=$1 expected=$2
    shift 2
    local err
    err=$(mktemp)
    (ulimit -c 0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$err" >/dev/null)
    local status=$?
    local lines
    lines=$(wc -l <"$err")
    if [[ $status -eq 1 && $lines -eq 1 ]] && grep -qE "^tadhkir: .*$expected" "$err"; then
        echo "PASS: $name: $(cat "$err")"
    else
        echo "FAIL: $name: exit status $status, $lines lines on stderr:"
        cat "$err"
        failures=$((failures + 1))
    fi
    rm -f "$err"
}

check "no display at all" "neither DISPLAY nor WAYLAND_DISPLAY"
check "a display nobody serves" "on the X display :197: could not connect to display :197$" \
    DISPLAY=:197
check "a Wayland socket nobody serves" "on the Wayland display tadhkir-test-none: .*wl_display" \
    WAYLAND_DISPLAY=tadhkir-test-none XDG_RUNTIME_DIR=/tmp
check "neither of the two" "on the X display :197 or the Wayland display tadhkir-test-none: " \
    DISPLAY=:197 WAYLAND_DISPLAY=tadhkir-test-none XDG_RUNTIME_DIR=/tmp
check "a platform the user chose that does not exist" "on Qt's nosuch platform: .*\"nosuch\"" \
    QT_QPA_PLATFORM=nosuch
exit $((failures > 0))
