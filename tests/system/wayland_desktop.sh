# Sourced by the tests that run the program natively on a Wayland compositor started headless,
# after x_session.sh: the compositor's own view replaces xdotool's, the accessibility tree the
# keyboard. A compositor that refuses to run as root (sway) runs as an unprivileged user; so does
# the whole test, as the machine's own "nobody", whose home and runtime folder are the test's.

# Runs this test script again as nobody when run as root, and ends with its status; the machine's
# users stay as they are. Root's own folders (a clone in /root, say) are closed to nobody, so the
# test runs from a copy of the test folders and of the programs among its arguments, which goes
# with it.
become_tester() { # become_tester SCRIPT ARGUMENT…
    ((EUID == 0)) || return 0
    local tests source copy status=0 arguments=() argument lsan=${LSAN_OPTIONS:-}
    tests=$(realpath "$(dirname "$1")/..")
    copy=$(mktemp -d)
    for source in system support sanitizer; do
        cp -r "$tests/$source" "$copy/"
    done
    for argument in "${@:2}"; do
        if [[ -f "$argument" ]]; then
            cp "$argument" "$copy/${argument##*/}"
            argument=$copy/${argument##*/}
        fi
        arguments+=("$argument")
    done
    chmod -R a+rX "$copy"
    setpriv --reuid=nobody --regid=nogroup --clear-groups \
        env HOME=/nonexistent TMPDIR=/tmp LSAN_OPTIONS="${lsan//$tests/$copy}" \
        bash "$copy/system/${1##*/}" "${arguments[@]}" || status=$?
    rm -rf "$copy"
    exit "$status"
}

# A home of the test's own for what the compositor and the program keep there, and COMMAND, the
# compositor, there; fails clearly on a machine without it.
need_compositor() { # need_compositor COMMAND
    command -v "$1" >/dev/null || fail "$1 is not installed (tools/packages.txt, [test])"
    export HOME="$work/home"
    mkdir -p "$HOME"
}

# The program natively on the compositor at $WAYLAND_DISPLAY, or with xcb on the compositor's
# XWayland at $DISPLAY, on the fake clock a minute before $due, readable by the accessibility tree;
# sets $program_pid.
start_wayland_program() { # start_wayland_program [xcb]
    local platform=${1:-wayland}
    due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
    start_fake_clock $((due - 60))
    [[ $platform == xcb ]] || unset DISPLAY
    LANG=C.UTF-8 LC_ALL=C.UTF-8 QT_QPA_PLATFORM=$platform QT_ACCESSIBILITY=1 \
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

alert_title_full='إنتبــه   ...  حـان الآن موعــد'

more_lines_than() { # more_lines_than COUNT FILE
    (($(wc -l <"$2") > $1))
}

# The notification server's stand-in; the token it hands over is read from $work/token.
start_notification_server() {
    stdbuf -oL /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/notification_server.py" "$work/token" \
        >"$work/notifications.log" 2>&1 &
    notification_server_pid=$!
    await_success 10 bus_name_held org.freedesktop.Notifications ||
        fail "the notification server did not start: $(cat "$work/notifications.log")"
}

# Another program's window titled TITLE, fullscreen when the title says so; sets
# $token_window_pid. It prints the activation tokens it is asked for to $work/TITLE.tokens.
start_token_window() { # start_token_window TITLE
    local mode=
    [[ "$1" == fullscreen ]] && mode=fullscreen
    "$token_window" "$1" $mode >"$work/$1.tokens" 2>"$work/$1.log" &
    token_window_pid=$!
}

# A token from the window in front, TITLE, the only one the compositor grants as the user's, as
# a desktop's shell takes one for what the user clicks in it.
token_from_window() { # token_from_window TITLE
    local tokens
    tokens=$(wc -l <"$work/$1.tokens")
    kill -USR1 "$token_window_pid"
    await_success "$others_seconds" more_lines_than "$tokens" "$work/$1.tokens" ||
        fail "the $1 window got no token: $(cat "$work/$1.log")"
    tail -n1 "$work/$1.tokens"
}

# The user chooses the alert's notification on a desktop whose shell hands over a token from the
# window in front, TITLE.
choose_notification_with_token() { # choose_notification_with_token TITLE
    token_from_window "$1" >"$work/token"
    await_success 5 grep -q '^shown' "$work/notifications.log" || fail "no notification shown"
    kill -USR1 "$notification_server_pid"
}

# The user clicks the program's tray icon in a host that hands over a token from the window in
# front, TITLE, as KDE Plasma's does.
click_tray_icon_with_token() { # click_tray_icon_with_token TITLE
    local token item
    token=$(token_from_window "$1")
    item=$(tail -n1 "$work/items")
    [[ -n "$item" ]] || fail "no tray icon came to the host"
    gdbus call --session --dest "$item" --object-path /StatusNotifierItem \
        --method org.kde.StatusNotifierItem.ProvideXdgActivationToken "$token" >/dev/null ||
        fail "the tray icon took no token"
    gdbus call --session --dest "$item" --object-path /StatusNotifierItem \
        --method org.kde.StatusNotifierItem.Activate 0 0 >/dev/null || fail "the tray icon took no click"
}

# A program for the compositor to start, $work/tell-display: compositors pick the X display of
# their XWayland and its authority file, and tell them only to the programs they start. This one
# passes them on, for await_xwayland, and stays while the compositor's socket does: a compositor
# ends with the program it started.
write_display_teller() {
    cat >"$work/tell-display" <<EOT
#!/bin/sh
printf '%s\n%s\n' "\$DISPLAY" "\${XAUTHORITY:-}" >"$work/x-display.new"
mv "$work/x-display.new" "$work/x-display"
while [ -S "\$XDG_RUNTIME_DIR/\$WAYLAND_DISPLAY" ]; do sleep 0.2; done
EOT
    chmod +x "$work/tell-display"
}
# Once the compositor has started tell-display: sets $x_display, its XWayland's display, and
# exports its authority file, if it has one.
await_xwayland() {
    await_success 30 test -s "$work/x-display" || fail "the compositor started no XWayland"
    x_display=$(head -n1 "$work/x-display")
    local authority
    authority=$(sed -n 2p "$work/x-display")
    [[ -z "$authority" ]] || export XAUTHORITY="$authority"
}
