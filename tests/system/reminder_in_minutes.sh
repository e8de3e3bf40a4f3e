#!/usr/bin/env bash
# A reminder typed as a span of time from now, «بعد ١٠ دقائق», in the real program on its fake
# clock: pressed at 09:59:30 it falls due at 10:09:30, which the time box then shows as the clock
# writes it, and the alert comes at that second and not before. Pressed at 23:55:00, it is
# tomorrow's at 00:05:00, and no question is asked.
#   reminder_in_minutes.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
reader() { timeout 60 /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@"; }
open_session "$1" bus accessibility

export QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_program_before_due

# Presses start on «بعد ١٠ دقائق» with the clock held at PRESSED (epoch seconds), then lets it run
# from a second before the reminder is due: the alert comes at its second, and once it is clicked
# away the main window comes back with that time in its box.
remind_in_ten_minutes() { # remind_in_ten_minutes PRESSED
    local due=$(($1 + 600)) alert
    hold_clock "$1"
    type_reminder "$main" "بعد ١٠ دقائق" "موعد الفريق"
    press_start "$main"
    if ! await_gone "$main_title" 5; then
        ! xdotool search --onlyvisible --name '^إنتبه$' >/dev/null 2>&1 ||
            fail "pressed at $(clock_text "$1" %T), start asked or told something"
        fail "the main window stayed after start"
    fi
    set_clock $((due - 1))
    alert=$(await_alert "$due" $((due + 10)))
    step "pressed at $(clock_text "$1" '%F %T'), the alert came at $(clock_text "$due" '%F %T')"
    dismiss_alert "$alert" || fail "the alert stayed after a click"
    main=$(await_window "$main_title" 5) || fail "the main window did not come back"
    reader time-box "$(clock_text "$due" %T)" || fail "the time box does not show the time due"
    step "the time box shows $(clock_text "$due" %T)"
}

remind_in_ten_minutes $((due - 30))
remind_in_ten_minutes "$(date -d '2026-12-12 23:55:00 UTC' +%s)"
exit_from_main "$main"
