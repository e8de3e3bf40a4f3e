#!/usr/bin/env bash
# The real program in a real X server, used as a user would: type a time and a message, press
# start, watch the alert appear at the due second and go away on a click, read the credits, exit.
# The fake clock waits a minute before the due time while the reminder is typed, then jumps to a
# second before it.
#   desktop_session.sh PROGRAM [SCREENSHOT_DIR]
source "$(dirname "$0")/x_session.sh"
shots=${2:-}
open_session "$1"

# The browser is a recorder: the link must reach it with the address as one argument.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<EOT
#!/bin/sh
printf '%s\n' "\$#" "\$@" >"$work/opened"
EOT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

shoot() { # shoot NAME WINDOW
    [[ -n "$shots" ]] || return 0
    pause 0.3  # let the last paint reach the screen
    import -window "$2" "$shots/$1.png"
}

due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
start_fake_clock $((due - 60))
LANG=C.UTF-8 LC_ALL=C.UTF-8 with_fake_clock "$program" >"$work/program.log" 2>&1 &
program_pid=$!

main=$(await_window "$main_title" "$start_seconds") || fail "the main window did not appear"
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
type_reminder "$main" "10:00:00" "موعد الفريق"
shoot main-window "$main"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
step "reminder armed, main window hidden"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
step "alert shown at the due second"
eval "$(xdotool getwindowgeometry --shell "$alert")"
[[ "$WIDTH" == 400 && "$HEIGHT" == 250 ]] || fail "alert is ${WIDTH}x$HEIGHT"
shoot alert-window "$alert"
if [[ -n "$shots" ]]; then
    pause 0.6  # the next colour of the blink cycle
    shoot alert-window-next-colour "$alert"
fi
dismiss_alert "$alert" || fail "the alert stayed after a click"
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
step "alert clicked away, main window back"

# The credits and their link.
click "$main" 196 296
about=$(await_window '^Form3$' 5) || fail "the about window did not appear"
shoot about-window "$about"
click "$about" 150 184
for _ in $(seq 50); do [[ -s "$work/opened" ]] && break; pause 0.1; done
[[ "$(cat "$work/opened" 2>/dev/null)" == $'1\nhttp://tadhkir.example.org' ]] ||
    fail "the link opened: $(cat "$work/opened" 2>/dev/null)"
step "link opened the maker's page"
click "$about" 150 60
await_gone '^Form3$' 5 || fail "the about window stayed after a click"
step "about window closed"

# Exit.
exit_from_main "$main"
