#!/usr/bin/env bash
# Putting the alert off, through the real program: first from its notification on a real
# notification server (dunst, whose menu is chosen from by a script), then from the menu of its
# icon in a real XEmbed tray (trayer), chosen by keyboard. Each time the alert goes without the
# main window coming back, the icon stays, and the reminder fires again ten minutes after the
# choice, once, with its message. Stopping from the tray's menu still sends the alert away.
#   snooze.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus
start_trayer

alerts() { xdotool search --onlyvisible --name "$alert_title" 2>/dev/null | wc -l; }
notified() { grep -c 'member=Notify' "$work/calls.log" || true; }

# The chooser of dunst's menu picks the entry that holds the text in $work/choice.
cat >"$work/choose" <<EOT
#!/bin/sh
grep -m1 -F "\$(cat "$work/choice")"
EOT
chmod +x "$work/choose"
start_dunst "$work/choose"

# Whether the alert has gone, its notification with it, and the reminder waits again hidden.
put_off() {
    await_gone "$alert_title" 5 || fail "the alert stayed after it was put off"
    await_success 5 notifications_shown 0 || fail "the notification stayed after the alert was put off"
    ! xdotool search --onlyvisible --name "$main_title" >/dev/null || fail "the main window came back"
    [[ "$(other_windows)" == "$icon" ]] || fail "the icon went with the alert put off"
}

# Awaits the alert put off at CHOSEN, ten minutes later, alone and the main window still aside;
# prints it.
fires_again() { # fires_again CHOSEN
    local again=$(($1 + 600)) alert
    set_clock $((again - 2))
    alert=$(await_alert "$again" $((again + 20)))
    [[ "$(alerts)" == 1 ]] || fail "more than one alert"
    ! xdotool search --onlyvisible --name "$main_title" >/dev/null || fail "the main window came back"
    echo "$alert"
}

# Chooses the entry at POSITION (from the top) of the icon's menu by keyboard, the pointer aside.
choose_in_tray() { # choose_in_tray POSITION
    xdotool mousemove --window "$icon" 8 8 click 3
    menu=$(await_menu "$icon" 5) || fail "no menu on a right click"
    xdotool mousemove 10 700
    for _ in $(seq "$1"); do
        xdotool key Down
    done
    xdotool key Return
}

start_program_before_due
type_reminder "$main" "10:00:00" "طبيب الأسنان"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
icon=$(await_icon 5) || fail "no icon in the tray while a reminder waits"
set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
await_success 5 notifications_shown 1 || fail "no notification on dunst"
[[ "$(other_windows)" == "$icon" ]] || fail "the icon went while the alert is open"

# Two minutes later, put off from the notification's menu.
chosen=$((due + 120))
set_clock "$chosen"
echo 'ذكّرني' >"$work/choice"
dunstctl context
put_off
step "put off from the notification, the alert went and the main window stayed aside"

alert=$(fires_again "$chosen")
await_success 5 notifications_shown 1 || fail "no notification for the alert put off"
[[ "$(notified)" == 2 ]] || fail "not one notification for each alert: $(cat "$work/calls.log")"
[[ "$(grep -c 'string "طبيب الأسنان' "$work/calls.log")" == 2 ]] ||
    fail "the second notification lacks the message: $(cat "$work/calls.log")"
grep -q 'كان موعده الساعة 10:00:00' "$work/calls.log" ||
    fail "the second notification does not tell the time first set: $(cat "$work/calls.log")"
step "ten minutes after the choice the reminder fired again, once, with its message"

# A minute after it fired again, put off from the tray: the third of the alert's entries.
chosen=$((chosen + 600 + 60))
set_clock "$chosen"
choose_in_tray 3
put_off
step "put off from the tray's menu, the alert went and the main window stayed aside"

alert=$(fires_again "$chosen")
step "ten minutes after the second choice the reminder fired again"

# «إيقاف», the second entry: the alert goes as a click sends it away, and nothing waits.
choose_in_tray 2
await_gone "$alert_title" 5 || fail "«إيقاف» in the tray did not send the alert away"
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
await_no_icon 5 || fail "the icon stayed after the alert"
await_success 5 notifications_shown 0 || fail "the notification stayed after «إيقاف»"
step "«إيقاف» in the tray sent the alert away and the main window came back"

exit_from_main "$main"
