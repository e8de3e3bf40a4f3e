#!/usr/bin/env bash
# Logging out while a reminder waits, with xsm as the session manager: its shutdown with
# interaction brings the program's question; keeping the reminder cancels the logout and the
# reminder fires at its time, exiting lets the session end and the program with it.
#   session_logout.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus

due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
start_fake_clock $((due - 60))

# xsm starts a session of its own from a home of its own: no session saved before, so that it
# runs the startup script, which starts the program on the fake clock.
export HOME="$work/home"
mkdir "$HOME"
cat >"$HOME/.xsmstartup" <<EOT
#!/bin/sh
exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC LD_PRELOAD="$libfaketime" \
    FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$program" >>"$work/program.log" 2>&1
EOT
chmod +x "$HOME/.xsmstartup"
xsm >"$work/xsm.log" 2>&1 &
xsm_pid=$!
manager=$(await_window '^xsm: ' 10) || fail "xsm did not start"
main=$(await_window "$main_title" "$start_seconds") || fail "xsm did not start the program"
program_pid=$(xdotool getwindowpid "$main")

question_title='^إنتبه$'

# xsm's controls are Athena widgets, each a window of its own without a name, sized by whatever
# X core fonts the machine has; where they stand among each other does not change.
# Prints the window and the size, "ID WIDTH HEIGHT", of the child of PARENT that stands lowest,
# and of those the rightmost.
lowest_rightmost_child() { # lowest_rightmost_child PARENT
    xwininfo -children -id "$1" | awk '
        $1 ~ /^0x/ && match($0, /[0-9]+x[0-9]+\+-?[0-9]+\+-?[0-9]+/) {
            split(substr($0, RSTART, RLENGTH), g, /[x+]/)
            print g[4], g[3], $1, g[1], g[2]
        }' | sort -k1,1nr -k2,2nr | awk 'NR == 1 { print $3, $4, $5 }'
}

# The menu is a window without a name or a class, shown while the button is held; prints it.
shown_menu() {
    local id
    for id in $(xwininfo -root -children | awk '/\(has no name\): \(\)/ { print $1 }'); do
        xwininfo -id "$id" | grep -q 'IsViewable' && { echo "$id"; return 0; }
    done
    return 1
}

# Asks xsm to shut the session down with a checkpoint, letting its clients interact with the
# user; waits for the program's question and prints its window.
shut_down() {
    # The main window's one child holds the four buttons two by two: Client List, Session Log;
    # Checkpoint, Shutdown. Shutdown is a menu button: its menu holds while the button is held,
    # and a release on an entry picks it.
    local box button width height menu dialog
    box=$(xwininfo -children -id "$manager" | awk '$1 ~ /^0x/ { print $1; exit }')
    read -r button width height < <(lowest_rightmost_child "$box")
    [[ -n "$button" ]] || fail "no buttons in xsm's window"
    xdotool mousemove --window "$button" $((width / 2)) $((height / 2)) mousedown 1
    menu=$(await_success 5 shown_menu) || fail "xsm's shutdown menu did not open"
    # Its two entries, of one height, stand one above the other: With Checkpoint, Immediately.
    eval "$(xdotool getwindowgeometry --shell "$menu")"
    xdotool mousemove --window "$menu" $((WIDTH / 2)) $((HEIGHT / 4)) mouseup 1
    dialog=$(await_window '^Shutdown$' 5) || fail "xsm's shutdown dialog did not open"
    # The session is saved on the way out, under a name it must be given: the dialog gives the
    # keyboard to the name's box, and Return presses its Shutdown button.
    xdotool windowfocus --sync "$dialog" key ctrl+a ctrl+k type logout
    xdotool key Return
    await_window "$question_title" 10 || fail "no question on a logout while the reminder waits"
}

type_reminder "$main" "10:00:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"

question=$(shut_down)
answer_question "$question" escape
await_gone "$question_title" 5 || fail "the question stayed after Escape"
# xsm tells of a shutdown called off with the client that did not save: the program. Return
# presses its OK.
report=$(await_window '^Save Failure$' 5) || fail "xsm did not call the shutdown off"
xdotool windowfocus --sync "$report" key Return
await_gone '^Save Failure$' 5 || fail "xsm's report stayed after OK"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended although the reminder was kept"
step "keeping the reminder called the logout off"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
step "the kept reminder fired at its time"
dismiss_alert "$alert" || fail "the alert stayed after a click"

main=$(await_window "$main_title" 5) || fail "the main window did not come back after the alert"
type_reminder "$main" "10:01:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
question=$(shut_down)
answer_question "$question" proceed
await_exit "$program_pid" "$ending_seconds" || fail "the program still runs after exit"
step "exit on the logout question let the session end the program"
await_exit "$xsm_pid" 10 || fail "xsm did not end the session"
