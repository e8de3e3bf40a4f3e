#!/usr/bin/env bash
# The tray icon on a desktop whose tray is a StatusNotifierItem host, one that comes up after the
# program has started (as a panel does at login): the reminder set then shows its icon there, with
# the time and the message; activating it brings the main window back, the reminder waiting; it
# goes when the reminder fires.
#   tray_status_notifier.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus

start_program_before_due

start_status_notifier_host

type_reminder "$main" "10:00:00" "اجتماع الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
await_success 5 test -s "$work/items" ||
    fail "no icon came to a StatusNotifierItem host that started after the program"
item=$(head -n1 "$work/items")
step "the icon came to the host that started after the program"

# Properties.Get prints the tooltip's title and text among its picture's bytes.
item_call() { # item_call METHOD ARGUMENTS…
    gdbus call --session --dest "$item" --object-path /StatusNotifierItem --method "$@"
}
tooltip=$(item_call org.freedesktop.DBus.Properties.Get org.kde.StatusNotifierItem ToolTip) ||
    fail "the icon gives no tooltip"
grep -q "10:00:00" <<<"$tooltip" && grep -q "اجتماع الفريق" <<<"$tooltip" ||
    fail "the tooltip does not tell the time and the message: $(grep -o "'[^']*'" <<<"$tooltip")"
step "its tooltip tells the time and the message"

item_call org.kde.StatusNotifierItem.Activate 0 0 >/dev/null || fail "the icon took no activation"
main=$(await_window "$main_title" 5) || fail "activating the icon did not bring the main window back"
bus_name_held "$item" || fail "the icon went while the reminder waits"
step "activating it brought the main window back, the reminder waiting"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
bus_name_held "$item" || fail "the icon went while the alert is open"
dismiss_alert "$alert" || fail "the alert stayed after a click"
await_success 5 eval '! bus_name_held "$item"' || fail "the icon stayed after the alert"
step "the icon stayed while the alert was open and went with it"

exit_from_main "$main"
