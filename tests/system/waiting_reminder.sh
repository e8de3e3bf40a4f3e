#!/usr/bin/env bash
# A waiting reminder in the real program, under a window manager, is lost only when the user
# says so: closing the main window (Alt+F4) hides it; exit asks, and keeping the reminder keeps
# it; a time gone by today offers tomorrow, which fires the next day; exit with «خروج» ends.
#   waiting_reminder.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus openbox

start_program_before_due

running() { kill -0 "$program_pid" 2>/dev/null; }

answer() { # answer escape|proceed
    local box
    box=$(await_window '^إنتبه$' 5) || fail "no question"
    answer_question "$box" "$1"
    await_gone '^إنتبه$' 5 || fail "the question stayed"
}

type_reminder "$main" "10:00:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"

# Brought back by a second start, then closed from the desktop: it steps aside, the program runs.
start_again second
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
xdotool windowactivate --sync "$main" key --clearmodifiers alt+F4
await_gone "$main_title" 5 || fail "Alt+F4 did not take the main window away"
running || fail "closing the main window ended the program and its reminder"
step "Alt+F4 hid the main window; the program and its reminder go on"

# Exit asks; Escape keeps the reminder.
start_again third
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
click "$main" 48 296
answer escape
running || fail "keeping the reminder ended the program"
step "exit asked, and the reminder was kept"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
dismiss_alert "$alert" || fail "the alert stayed after a click"
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
step "the kept reminder fired at its time"

# 09:30 is gone by at 10:00: tomorrow at 09:30 it is.
tomorrow=$(date -d '2026-12-13 09:30:00 UTC' +%s)
type_reminder "$main" "09:30:00" "موعد الغد"
press_start "$main"
answer proceed
await_gone "$main_title" 5 || fail "the main window stayed after «ذكّرني غداً»"
set_clock $((tomorrow - 1))
alert=$(await_alert "$tomorrow" $((tomorrow + 10)))
dismiss_alert "$alert" || fail "the alert stayed after a click"
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
step "a time gone by, set for tomorrow, fired the next day"

# A reminder waits again; exit, answered «خروج», ends the program.
type_reminder "$main" "$(clock_text $((tomorrow + 3600)) %T)" "موعد أخير"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
start_again fourth
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
click "$main" 48 296
answer proceed
await_exit "$program_pid" "$ending_seconds" || fail "the program is still running after «خروج»"
wait "$program_pid" || fail "the program exited with status $?: $(cat "$work/program.log")"
step "exit, answered «خروج», ended the program"
