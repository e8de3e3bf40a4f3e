#!/usr/bin/env bash
# Started where there is no display, the program says so on one line of stderr and exits with
# status 1: no abort, no core dump.
set -uo pipefail
program=$1
failures=0

check() { # check NAME ENV…
    local name=$1
    shift
    local err
    err=$(mktemp)
    (ulimit -c 0; env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" "$program" 2>"$err" >/dev/null)
    local status=$?
    local lines
    lines=$(wc -l <"$err")
    if [[ $status -eq 1 && $lines -eq 1 ]] && grep -q '^tadhkir: .*display' "$err"; then
        echo "PASS: $name: $(cat "$err")"
    else
        echo "FAIL: $name: exit status $status, $lines lines on stderr:"
        cat "$err"
        failures=$((failures + 1))
    fi
    rm -f "$err"
}

check "no display at all"
check "a display nobody serves" DISPLAY=:197
check "a Wayland socket nobody serves" WAYLAND_DISPLAY=tadhkir-test-none XDG_RUNTIME_DIR=/tmp
exit $((failures > 0))
