#!/usr/bin/env bash
# The real program as a screen reader and a keyboard-only user meet it: under Xvfb, with a
# private D-Bus session and the accessibility bus, read through AT-SPI by pyatspi
# (screen_reader.py) and used with the keyboard alone: names and roles, the clock's time, the
# Arabic «موافق», the word queries, a reminder armed, its alert read and dismissed, the about
# window and its link.
#   screen_reader.sh PROGRAM MAKER_ADDRESS
source "$(dirname "$0")/x_session.sh"
address=$2
reader() { timeout 60 /usr/bin/python3 "$(dirname "$0")/screen_reader.py" "$@"; }
open_session "$1" bus accessibility

# The browser is a recorder, as in the session test.
mkdir -p "$work/bin"
cat >"$work/bin/xdg-open" <<EOT
#!/bin/sh
printf '%s\n' "\$@" >>"$work/opened"
EOT
chmod +x "$work/bin/xdg-open"
export PATH="$work/bin:$PATH"

start_fake_clock "$(date -d '2026-12-12 09:59:00 UTC' +%s)"
LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 \
    with_fake_clock "$program" >"$work/program.log" 2>&1 &
program_pid=$!

main=$(await_window "$main_title" "$start_seconds") || fail "the main window did not appear"
reader main-window || fail "the main window as a screen reader reads it"
step "names, roles and labels of the main window"
reader word-queries || fail "the time box's text queries"
step "word queries answered"
reader clock-events || fail "the clock's announcements"
step "the clock's time, told once a second"

# Start with no message, from the keyboard: the message box.
xdotool windowfocus --sync "$main" key --delay 50 Tab Tab space
box=$(await_window '^إنتبه$' 10) || fail "no message box for a missing message"
reader message-box || fail "the message box's button"
xdotool windowfocus --sync "$box" key Return
await_gone '^إنتبه$' 10 || fail "the message box did not close"
step "message box read with its Arabic button"

# A reminder a minute ahead, armed from the keyboard; the focus is back in the message box. Then
# the clock jumps to a second before it.
message="موعد الفريق"
xdotool windowfocus --sync "$main" type --delay 20 "$message"
reader typed-message "$message" || fail "the message box as a screen reader reads it"
due=$(reader due-time)
xdotool key --delay 50 Tab ctrl+a
xdotool type --delay 20 "$due"
xdotool key --delay 50 Tab space
await_gone "$main_title" 5 || fail "the main window stayed after start"
step "reminder for $due armed from the keyboard"

due_epoch=$(date -d "2026-12-12 $due UTC" +%s)
set_clock $((due_epoch - 1))
alert=$(await_alert "$due_epoch" $((due_epoch + 10)))
reader alert "$message" || fail "the alert as a screen reader reads it"
# Keys in the alert's first second do nothing; press Escape until it goes.
for _ in $(seq 5); do
    xdotool windowfocus --sync "$alert" key Escape 2>/dev/null || true
    await_gone "$alert_title" 1 && break
done
await_gone "$alert_title" 1 || fail "Escape did not dismiss the alert"
main=$(await_window "$main_title" 5) || fail "the main window did not come back"
step "alert read as an alert and dismissed with Escape"

# Escape in the main window opens the about window; its link opens the page; Escape closes it.
xdotool windowfocus --sync "$main" key Escape
about=$(await_window '^Form3$' 5) || fail "Escape did not open the about window"
reader about "$address" || fail "the about window as a screen reader reads it"
for _ in $(seq 50); do [[ -s "$work/opened" ]] && break; pause 0.1; done
[[ "$(cat "$work/opened" 2>/dev/null)" == "$address" ]] ||
    fail "the link's action opened: $(cat "$work/opened" 2>/dev/null)"
xdotool windowfocus --sync "$about" key Return
for _ in $(seq 50); do [[ $(wc -l <"$work/opened") == 2 ]] && break; pause 0.1; done
[[ $(wc -l <"$work/opened") == 2 ]] || fail "Return on the link did not open the page"
xdotool search --onlyvisible --name '^Form3$' >/dev/null || fail "the about window closed"
xdotool windowfocus --sync "$about" key Escape
await_gone '^Form3$' 5 || fail "Escape did not close the about window"
step "about window read, its link pressed and opened by Return, closed with Escape"

exit_from_main "$main"
