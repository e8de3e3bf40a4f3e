#!/usr/bin/env bash
# The alert's desktop notification on a real notification server (dunst, on a session bus of the
# test's own): it shows the alert's message, critical, for the program's desktop entry; its
# default action brings the alert forward, its «إيقاف» sends the alert away, and it is withdrawn
# when the alert is clicked away.
#   alert_notification.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus openbox

active_is() { [[ "$(xdotool getactivewindow 2>/dev/null)" == "$1" ]]; }

# The context menu's chooser picks the stop action, as the user would in dunst's menu.
cat >"$work/choose-stop" <<'EOT'
#!/bin/sh
grep -m1 'إيقاف'
EOT
chmod +x "$work/choose-stop"
start_dunst "$work/choose-stop"

start_program_before_due

fire() { # fire DUE MESSAGE: arms a reminder for DUE and prints the alert once it fires
    type_reminder "$main" "$(clock_text "$1" %T)" "$2"
    press_start "$main"
    await_gone "$main_title" 5 || fail "the main window stayed after start"
    set_clock $(($1 - 1))
    await_alert "$1" $(($1 + 10))
}

alert=$(fire "$due" "طبيب الأسنان")
await_success 5 notifications_shown 1 || fail "no notification on dunst"
# An alert a second late also tells the time it was due, on a line of its own.
await_success 5 grep -q 'string "طبيب الأسنان' "$work/calls.log" || fail "the notification lacks the message: $(cat "$work/calls.log")"
grep -A1 'string "urgency"' "$work/calls.log" | grep -q 'byte 2' || fail "the notification is not critical"
grep -A1 'string "desktop-entry"' "$work/calls.log" | grep -q 'string "org.example.tadhkir"' ||
    fail "the notification names no desktop entry"
step "the notification shows the message, critical, for the desktop entry"

# Another window has the focus; the notification's default action brings the alert forward.
xmessage -name other -center "another program" &
other=$(await_window '^other$' "$others_seconds") || fail "the other window did not appear"
xdotool windowactivate --sync "$other"
dunstctl action 0
await_success 5 active_is "$alert" || fail "the default action did not bring the alert forward"
step "the default action brought the alert forward"
dismiss_alert "$alert" || fail "the alert stayed after a click"
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
await_success 5 notifications_shown 0 || fail "the notification stayed after the alert went"
grep -q 'member=CloseNotification' "$work/calls.log" || fail "the program did not withdraw it"
step "clicked away, the alert took its notification with it"

# A second reminder, a minute later; stopped from dunst's menu.
alert=$(fire $((due + 60)) "medicine")
await_success 5 notifications_shown 1 || fail "no notification for the second alert"
dunstctl context
await_gone "$alert_title" 5 || fail "«إيقاف» did not send the alert away"
await_window "$main_title" 5 >/dev/null || fail "the main window did not come back"
await_success 5 notifications_shown 0 || fail "the notification stayed after «إيقاف»"
step "«إيقاف» sent the alert away as a click does"

exit_from_main "$main"
