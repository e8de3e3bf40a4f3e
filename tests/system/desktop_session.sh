#!/usr/bin/env bash
# The real program in a real X server, used as a user would: type a time and a message, press
# start, watch the alert appear at the due second and go away on a click, read the credits, exit.
# libfaketime starts the clock a few seconds before the due time.
#   desktop_session.sh PROGRAM [SCREENSHOT_DIR]
set -euo pipefail
program=$(realpath "$1")
shots=${2:-}
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "PASS: $*"; }

# A display of its own, on the first free number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
for _ in $(seq 100); do [[ -s "$work/display" ]] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$work/display")"
unset WAYLAND_DISPLAY QT_QPA_PLATFORM

# The browser is a recorder: the link must reach it with the address as one argument.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<EOT
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"$work/opened"
EOT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

# Waits up to SECONDS for a visible window whose title matches, and prints its id.
await_window() { # await_window TITLE SECONDS
    local id
    for _ in $(seq $(($2 * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
await_gone() { # await_gone TITLE SECONDS
    for _ in $(seq $(($2 * 10))); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}
click() { # click WINDOW X Y, in the window's own pixels
    xdotool mousemove --window "$1" "$2" "$3" click 1
}
shoot() { # shoot NAME WINDOW
    [[ -n "$shots" ]] || return 0
    sleep 0.3  # let the last paint reach the screen
    import -window "$2" "$shots/$1.png"
}

main_title='تذكيرك بمواعيدك'
alert_title='حـان الآن موعــد'

TZ=UTC LANG=C.UTF-8 LC_ALL=C.UTF-8 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    faketime -f "@2026-12-12 09:59:45" "$program" >"$work/program.log" 2>&1 &
program_pid=$!

main=$(await_window "$main_title" 20) || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ "$WIDTH" == 500 && "$HEIGHT" == 321 && "$Y" -le 20 ]] || fail "main window at $X,$Y ${WIDTH}x$HEIGHT"
step "main window shown at the top of the screen"

# Start with no message: the message box tells why.
click "$main" 120 296
box=$(await_window '^إنتبه$' 10) || fail "no message box for a missing message"
shoot message-box "$box"
xdotool windowfocus --sync "$box" key Return
await_gone '^إنتبه$' 10 || fail "the message box did not close"
step "missing message reported"

# A reminder for 10:00:00.
click "$main" 248 116
xdotool key ctrl+a type --delay 20 "10:00:00"
click "$main" 248 190
xdotool type --delay 20 "موعد الفريق"
shoot main-window "$main"
click "$main" 120 296
await_gone "$main_title" 5 || fail "the main window stayed after start"
step "reminder armed, main window hidden"

alert=$(await_window "$alert_title" 30) || fail "the alert did not appear at 10:00:00"
step "alert shown at the due second"
eval "$(xdotool getwindowgeometry --shell "$alert")"
[[ "$WIDTH" == 400 && "$HEIGHT" == 250 ]] || fail "alert is ${WIDTH}x$HEIGHT"
shoot alert-window "$alert"
sleep 0.6  # the next colour of the blink cycle
shoot alert-window-next-colour "$alert"
click "$alert" 200 120
await_gone "$alert_title" 5 || fail "the alert stayed after a click"
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
step "alert clicked away, main window back"

# The credits and their link.
click "$main" 196 296
about=$(await_window '^Form3$' 5) || fail "the about window did not appear"
shoot about-window "$about"
click "$about" 150 184
for _ in $(seq 50); do [[ -s "$work/opened" ]] && break; sleep 0.1; done
[[ "$(cat "$work/opened" 2>/dev/null)" == $'1\nhttp://tadhkir.example.org' ]] ||
    fail "the link opened: $(cat "$work/opened" 2>/dev/null)"
step "link opened the maker's page"
click "$about" 150 60
await_gone '^Form3$' 5 || fail "the about window stayed after a click"
step "about window closed"

# Exit.
click "$main" 48 296
for _ in $(seq 50); do kill -0 "$program_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$program_pid" 2>/dev/null; then fail "the program is still running after exit"; fi
wait "$program_pid" || fail "the program exited with status $?: $(cat "$work/program.log")"
step "exit ended the program"
