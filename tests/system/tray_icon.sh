#!/usr/bin/env bash
# The tray icon in a real XEmbed tray (trayer): it comes when a reminder is accepted, a click on
# it brings the main window back while the reminder waits, its menu cancels the reminder, and it
# stays while the reminder's alert is open and goes with it.
#   tray_icon.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus

start_trayer

start_program_before_due
[[ -z "$(other_windows)" ]] || fail "an icon with nothing waiting"

# A reminder to cancel from the menu.
type_reminder "$main" "10:00:00" "موعد ملغى"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
icon=$(await_icon 5) || fail "no icon in the tray while a reminder waits"
step "the icon came with the reminder"
eval "$(xdotool getwindowgeometry --shell "$icon")"
((Y < 24)) || fail "the icon is not in the tray at the top of the screen: $X,$Y"

xdotool mousemove --window "$icon" 8 8 click 3
menu=$(await_menu "$icon" 5) || fail "no menu on a right click"
eval "$(xdotool getwindowgeometry --shell "$menu")"
# The second of the three entries, at the middle of the menu: cancel the reminder.
xdotool mousemove --window "$menu" $((WIDTH / 2)) $((HEIGHT / 2)) click 1
await_window "$main_title" 5 >/dev/null || fail "cancelling did not bring the main window back"
await_no_icon 5 || fail "the icon stayed after cancelling"
step "the menu cancelled the reminder"

# A reminder that fires, with the window brought back by a click on the icon meanwhile.
type_reminder "$main" "10:00:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
icon=$(await_icon 5) || fail "no icon for the second reminder"
xdotool mousemove --window "$icon" 8 8 click 1
await_window "$main_title" 5 >/dev/null || fail "a click on the icon did not bring the main window back"
[[ "$(other_windows)" == "$icon" ]] || fail "the icon went while the reminder waits"
step "a click on the icon brought the main window back, the reminder waiting"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
[[ "$(other_windows)" == "$icon" ]] || fail "the icon went while the alert is open"
dismiss_alert "$alert" || fail "the alert stayed after a click"
await_no_icon 5 || fail "the icon stayed after the alert"
step "the icon stayed while the alert was open and went with it"

exit_from_main "$main"
