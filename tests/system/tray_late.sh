#!/usr/bin/env bash
# A tray that comes after the reminder was set takes its icon, and so does a tray started again
# after it went away; the reminder then fires at its time.
#   tray_late.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus

start_tray() {
    trayer --edge top --align right --widthtype request --height 24 >>"$work/trayer.log" 2>&1 &
    tray_pid=$!
    xdotool search --sync --limit 1 --onlyvisible --class '^trayer$' >/dev/null ||
        fail "trayer did not start: $(cat "$work/trayer.log")"
}

# Waits for the icon to stand in the tray at the top of the screen.
await_icon_in_tray() { # await_icon_in_tray SECONDS
    local icon
    for _ in $(seq $(($1 * 10))); do
        if icon=$(await_icon 1); then
            eval "$(xdotool getwindowgeometry --shell "$icon")"
            ((Y < 24)) && return 0
        fi
    done
    return 1
}

start_program_before_due
type_reminder "$main" "10:00:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"

start_tray
await_icon_in_tray 5 || fail "no icon in a tray that started after the reminder was set"
step "a tray started after the reminder took its icon"

kill "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
start_tray
await_icon_in_tray 5 || fail "no icon in the tray started again"
step "the tray started again took the icon again"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
step "the reminder fired at its time"
dismiss_alert "$alert" || fail "the alert stayed after a click"
exit_from_main "$main"
