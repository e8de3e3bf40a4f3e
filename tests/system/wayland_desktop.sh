# Sourced by the tests that run the program natively on a Wayland compositor started headless,
# after x_session.sh: the compositor's own view replaces xdotool's, the accessibility tree the
# keyboard. A compositor that refuses to run as root (sway) runs as an unprivileged user of its
# own; so does the whole test.

tester=tadhkir-tester

# Runs this test script again as $tester when run as root, the user made on first use.
become_tester() { # become_tester SCRIPT ARGUMENTS…
    ((EUID == 0)) || return 0
    id "$tester" >/dev/null 2>&1 ||
        useradd --system --no-create-home --shell /usr/sbin/nologin "$tester" ||
        { echo "FAIL: could not add the user $tester" >&2; exit 1; }
    exec setpriv --reuid="$tester" --regid="$tester" --clear-groups \
        env HOME=/nonexistent TMPDIR=/tmp bash "$@"
}

# The program natively on the compositor at $WAYLAND_DISPLAY, on the fake clock a minute before
# $due, readable by the accessibility tree; sets $program_pid.
start_wayland_program() {
    due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
    start_fake_clock $((due - 60))
    unset DISPLAY
    LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=wayland QT_ACCESSIBILITY=1 \
        QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 with_fake_clock "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
}

# Sets a reminder for DUE with MESSAGE in the main window, and lets the clock run up to it.
fire_reminder() { # fire_reminder DUE MESSAGE
    timeout 60 /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/set_reminder.py" \
        "$(clock_text "$1" %T)" "$2" >"$work/set-reminder.log" 2>&1 ||
        fail "the reminder could not be set: $(cat "$work/set-reminder.log")"
    set_clock $(($1 - 1))
}
