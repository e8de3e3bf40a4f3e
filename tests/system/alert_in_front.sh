#!/usr/bin/env bash
# Under a window manager (openbox), the alert stays the top-most window and asks for attention
# when another window takes the focus over it, as a screen locker does at unlock. A second start
# brings forward the window in front: a minimised main window comes back, with the launcher's
# startup id; an open alert stays in front. A notice left open on the main window does not stop
# the alert's click.
#   alert_in_front.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus openbox

net_wm_state() { xprop -id "$1" _NET_WM_STATE; }
# The top-most managed window, as the window manager stacks them.
top_window() { printf '%d' "$(xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*$')"; }
state_has() { net_wm_state "$1" | grep -q "$2"; }
state_lacks() { ! state_has "$@"; }
# The urgency hint in WM_HINTS, which some window managers and panels show instead.
urgent() { xprop -id "$1" WM_HINTS | grep -q 'The urgency hint bit is set'; }

start_program_before_due

# Minimised, the main window comes back at a second start, which hands on its startup id.
xdotool windowminimize --sync "$main"
DESKTOP_STARTUP_ID="second-start_TIME0" "$program" >"$work/second.log" 2>&1 ||
    fail "the second start failed: $(cat "$work/second.log")"
await_success 5 state_lacks "$main" _NET_WM_STATE_HIDDEN || fail "the minimised main window did not come back"
xprop -id "$main" _NET_STARTUP_ID | grep -q '"second-start_TIME0"' ||
    fail "the main window did not take the launcher's startup id: $(xprop -id "$main" _NET_STARTUP_ID)"
step "a second start restored the minimised main window with the launcher's startup id"

# A reminder for 10:00:00, then the main window back (a second start) with a notice left open.
type_reminder "$main" "10:00:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
start_again third
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
click "$main" 248 190
xdotool key ctrl+a Delete
press_start "$main"
notice=$(await_window '^إنتبه$' 5) || fail "no notice for a missing message"
step "a notice open on the main window while the reminder waits"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
await_success 5 state_has "$alert" _NET_WM_STATE_ABOVE || fail "the alert is not kept above: $(net_wm_state "$alert")"
step "the alert opened above the other windows"

# Another window takes the focus, as a locker gives it back at unlock.
xmessage -name other -center "another program" &
other=$(await_window '^other$' "$others_seconds") || fail "the other window did not appear"
xdotool windowactivate --sync "$other"
await_success 5 state_has "$alert" _NET_WM_STATE_DEMANDS_ATTENTION ||
    fail "the alert does not ask for attention: $(net_wm_state "$alert")"
await_success 5 urgent "$alert" || fail "the alert lacks the urgency hint: $(xprop -id "$alert" WM_HINTS)"
[[ "$(top_window)" == "$alert" ]] || fail "the alert is not the top-most window"
step "focus taken elsewhere: the alert is still top-most and asks for attention"

# A second start while the alert is open leaves it in front, with the focus.
start_again fourth
await_success 5 test "$(xdotool getactivewindow)" = "$alert" || fail "the alert did not come forward"
[[ "$(top_window)" == "$alert" ]] || fail "the alert is not the top-most window"
await_success 5 state_lacks "$alert" _NET_WM_STATE_DEMANDS_ATTENTION ||
    fail "the active alert still asks for attention"
await_success 5 not_urgent "$alert" || fail "the active alert is still urgent: $(xprop -id "$alert" WM_HINTS)"
step "a second start brought the alert forward, and it asks for attention no more"

dismiss_alert "$alert" || fail "the alert did not take a click while the notice was open"
step "the alert took its click while the notice stayed open"
xdotool search --onlyvisible --name '^إنتبه$' >/dev/null || fail "the notice went with the alert"
xdotool windowactivate --sync "$notice" key Return
await_gone '^إنتبه$' 5 || fail "the notice did not close"

exit_from_main "$main"
