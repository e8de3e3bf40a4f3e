#!/usr/bin/env bash
# Tadhkir in a MATE session (mate-session as the session manager, openbox as the window manager).
# Logging out while a reminder waits: Tadhkir holds the logout back through
# org.gnome.SessionManager, and MATE lists that hold with its reason and asks whoever logs out;
# it holds off the idle suspend there too, while the reminder waits and while its alert rings;
# Tadhkir asks nothing of its own, so that one question shows. MATE's buttons are found by their
# text through the accessibility tree. «Cancel» keeps the session, the reminder under its hold and
# no question open, and the reminder fires; «Log Out Anyway» ends the session within 5 s, and the
# program with it. A session manager killed while a reminder waits: the program says once that it
# runs on without it, runs on without waking for the dead connection, and the reminder fires. The
# logout, or the manager killed, a run, so that the two run side by side:
#   mate_session.sh PROGRAM logout|killed
source "$(dirname "$0")/x_session.sh"
press() { timeout 60 /usr/bin/python3 "$(dirname "$0")/press_button.py" "$@"; }
open_session "$1" bus accessibility openbox

due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
start_fake_clock $((due - 60))

# MATE's settings from a file of the test's own: no required components (openbox already manages
# the screen), no GNOME compatibility helpers, and the program as the only one it starts.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" GSETTINGS_BACKEND=keyfile
mkdir -p "$XDG_CONFIG_HOME/glib-2.0/settings" "$work/autostart"
cat >"$XDG_CONFIG_HOME/glib-2.0/settings/keyfile" <<EOT
[org/mate/desktop/session]
required-components-list=@as []
gnome-compat-startup=@as []
EOT
cat >"$work/start-program" <<EOT
#!/bin/sh
exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC LD_PRELOAD="$libfaketime" \
    FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    QT_ACCESSIBILITY=1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$program" >>"$work/program.log" 2>&1
EOT
chmod +x "$work/start-program"
cat >"$work/autostart/tadhkir.desktop" <<EOT
[Desktop Entry]
Type=Application
Name=Tadhkir
Exec=$work/start-program
EOT

session() { # session METHOD [ARGUMENT…]: calls mate-session's org.gnome.SessionManager
    gdbus call --session --dest org.gnome.SessionManager --object-path /org/gnome/SessionManager \
        --method "org.gnome.SessionManager.$1" "${@:2}"
}
inhibitors() { session GetInhibitors 2>/dev/null | grep -o "/org/gnome/SessionManager/Inhibitor[0-9]*" || true; }

# A session of its own, which starts the program; sets $mate_pid, $main and $program_pid.
start_session() {
    : >"$work/program.log"
    mate-session --autostart "$work/autostart" --disable-acceleration-check \
        >"$work/mate-session.log" 2>&1 &
    mate_pid=$!
    main=$(await_window "$main_title" "$start_seconds") || fail "mate-session did not start the program"
    program_pid=$(xdotool getwindowpid "$main")
}

# Arms a reminder and waits for its hold; prints the hold's object path.
arm() { # arm TIME
    type_reminder "$main" "$1" "موعد الفريق"
    press_start "$main"
    await_gone "$main_title" 5 || fail "the main window stayed after start"
    await_success 10 has_hold || fail "no logout hold while the reminder waits"
    inhibitors
}
has_hold() { [[ -n "$(inhibitors)" ]]; }
# Whether MATE holds off suspending the computer (flag 4), as its power manager asks it.
suspend_held() { [[ "$(session IsInhibited 4)" == "(true,)" ]]; }
suspend_free() { [[ "$(session IsInhibited 4)" == "(false,)" ]]; }

# mate-session's windows on screen: its list of what holds the logout back, while shown.
mate_windows() { xdotool search --onlyvisible --pid "$mate_pid" 2>/dev/null || true; }
mate_asks() { [[ -n "$(mate_windows)" ]]; }
mate_asks_nothing() { [[ -z "$(mate_windows)" ]]; }
question_title='^إنتبه$'

# Logs out as the session's menu does (no confirmation first) and waits for MATE's question: the
# one question, with the program's hold alone in its list and no question of the program's.
log_out() { # log_out HOLD
    session Logout 1 >/dev/null || fail "mate-session refused to log out"
    await_success 20 mate_asks || fail "MATE did not ask on a logout while the reminder waits"
    [[ "$(inhibitors)" == "$1" ]] ||
        fail "MATE lists $(inhibitors | wc -l) holds, not the program's alone: $(session GetInhibitors)"
    ! await_window "$question_title" 1 >/dev/null || fail "the program asked too: $(visible_titles)"
}

# Logging out while a reminder waits: called off, then forced.
logout_held() {
    start_session
    hold=$(arm 10:00:00)
    log_out "$hold"
    press "Cancel" mate-session || fail "could not press MATE's «Cancel»"
    await_success 5 mate_asks_nothing ||
        fail "MATE's question stayed after «Cancel»"
    kill -0 "$mate_pid" 2>/dev/null || fail "the session ended although the logout was called off"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended although the logout was called off"
    [[ "$(inhibitors)" == "$hold" ]] || fail "the hold is not the reminder's alone: $(inhibitors)"
    ! await_window "$question_title" 1 >/dev/null || fail "a question stayed: $(visible_titles)"
    step "«Cancel» kept the session, the reminder under its hold ($hold), and no question open"
    suspend_held || fail "MATE does not hold off the suspend while the reminder waits"

    set_clock $((due - 1))
    alert=$(await_alert "$due" $((due + 10)))
    suspend_held || fail "MATE does not hold off the suspend while the alert rings"
    dismiss_alert "$alert" || fail "the alert stayed after a click"
    await_success 5 suspend_free || fail "the suspend is still held off after the alert went"
    step "the kept reminder fired at its time, the suspend held off until its alert went"

    main=$(await_window "$main_title" 5) || fail "the main window did not come back after the alert"
    hold=$(arm 10:01:00)
    log_out "$hold"
    press "Log Out Anyway" mate-session || fail "could not press MATE's «Log Out Anyway»"
    await_exit "$mate_pid" 5 || fail "the session did not end within 5 s of «Log Out Anyway»"
    await_exit "$program_pid" "$ending_seconds" || fail "the program outlived its session"
    step "«Log Out Anyway» ended the session within 5 s, and the program with it"
}

said_so() { grep -q '^tadhkir: lost the session manager; running on without it$' "$work/program.log"; }
# CPU time in clock ticks, user and system, from /proc.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }

# A session whose manager is killed while a reminder waits.
manager_killed() {
    start_session
    arm 10:02:00 >/dev/null
    kill -KILL "$mate_pid"
    await_success 10 said_so || fail "the program did not tell of the session manager's end"
    kill -0 "$program_pid" 2>/dev/null || fail "the program ended with its session manager"
    step "the session manager was killed; the program said so and runs on"

    before=$(cpu_ticks)
    sleep 3
    spent=$(($(cpu_ticks) - before))
    ((spent < 20)) || fail "the program spent $spent ticks of CPU in 3 s: it reads the dead connection"
    step "idle after the loss: $spent ticks of CPU in 3 s"

    due=$((due + 120))
    set_clock $((due - 1))
    alert=$(await_alert "$due" $((due + 10)))
    dismiss_alert "$alert" || fail "the alert stayed after a click"
    step "the reminder fired at its time"
    [[ $(grep -c '^tadhkir:' "$work/program.log") == 1 ]] ||
        fail "the program said more than once: $(grep '^tadhkir:' "$work/program.log")"
}

case $2 in
logout) logout_held ;;
killed) manager_killed ;;
*) fail "no cases named $2" ;;
esac
