#!/usr/bin/env bash
# The alert on KWin (kwin_wayland, headless), as KWin's own view of its windows shows it (a script
# of the test's loaded into KWin), natively on Wayland or through KWin's XWayland: covered by a
# window that took the focus, ordinary or fullscreen, it demands attention within 2 s; the
# notification's show action, with the token the server hands over, brings it in front of that
# window with the focus, and so does a click on the tray icon with the token of a tray's host.
#   kwin_session.sh PROGRAM TOKEN_WINDOW wayland|xwayland
set -euo pipefail
program=$(realpath "$1")
token_window=$(realpath "$2")
mode=$3
source "$(dirname "$0")/wayland_desktop.sh"
source "$(dirname "$0")/x_session.sh"
need_compositor kwin_wayland
start_session_bus
start_accessibility_bus
start_notification_server
start_status_notifier_host

# A copy of KWin: where the test runs without the file capability that KWin's own binary carries,
# the system refuses to start that binary at all.
cp "$(command -v kwin_wayland)" "$work/kwin_wayland"
kwin_options=(--virtual --width 1024 --height 768 --no-lockscreen --no-global-shortcuts
    --socket tadhkir-kwin)
if [[ $mode == xwayland ]]; then
    write_display_teller
    kwin_options+=(--xwayland "$work/tell-display")
fi
unset DISPLAY
# Drawn with QPainter, as no GPU is at hand; the script's lines go to KWin's log.
KWIN_COMPOSE=Q QT_LOGGING_RULES='kwin_scripting.debug=true' "$work/kwin_wayland" \
    "${kwin_options[@]}" >"$work/kwin.log" 2>&1 &
kwin_pid=$!
export WAYLAND_DISPLAY=tadhkir-kwin
kwin_ready() {
    kill -0 "$kwin_pid" 2>/dev/null || fail "KWin ended"
    bus_name_held org.kde.KWin && [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]]
}
await_success 30 kwin_ready || fail "KWin did not start"
if [[ $mode == xwayland ]]; then
    await_xwayland
    export DISPLAY=$x_display
fi

kwin_call() { # kwin_call METHOD ARGUMENT…
    dbus-send --session --print-reply --dest=org.kde.KWin /Scripting "org.kde.kwin.Scripting.$1" \
        "${@:2}" >>"$work/kwin-calls.log" 2>&1
}
# KWin takes its name on the bus before it serves its scripting there.
await_success 10 kwin_call loadScript "string:$tests_dir/system/kwin_watch.js" \
    string:tadhkir-watch || fail "KWin did not load the watching script: $(cat "$work/kwin-calls.log")"
kwin_call start || fail "KWin did not start its scripts: $(cat "$work/kwin-calls.log")"
await_success 10 grep -q tadhkir-watching "$work/kwin.log" || fail "the watching script did not run"

# KWin's lines on the windows since the test's present step began; the earlier ones may speak of
# windows gone that bore the same titles.
step_began=0
begin_step() { step_began=$(wc -l <"$work/kwin.log"); }

# KWin's latest word on the window titled TITLE: its FIELD.
window_field() { # window_field TITLE FIELD
    /usr/bin/python3 "$tests_dir/system/kwin_windows.py" "$work/kwin.log" "$step_began" field "$1" "$2"
}
window_is() { [[ "$(window_field "$1" "$2")" == "$3" ]]; } # window_is TITLE FIELD VALUE
in_front_of() { # in_front_of TITLE OTHER: TITLE active, and above OTHER
    window_is "$1" active true &&
        (($(window_field "$1" stackingOrder) > $(window_field "$2" stackingOrder)))
}

# Milliseconds from the last time the window titled COVER took the focus to the alert's demanding
# attention after it, in KWin's lines.
attention_after() { # attention_after COVER
    /usr/bin/python3 "$tests_dir/system/kwin_windows.py" "$work/kwin.log" "$step_began" attention-after \
        "$1" "$alert_title_full"
}

# One alert on its own, covered by the window COVER, then brought forward from its notification or
# from the tray icon.
cover_and_bring_forward() { # cover_and_bring_forward COVER notification|tray
    begin_step
    if [[ $mode == xwayland ]]; then
        start_wayland_program xcb
    else
        start_wayland_program
    fi
    fire_reminder "$due" "موعد الفريق"
    await_success 20 window_is "$alert_title_full" active true || fail "no alert on KWin, or not active"
    start_token_window "$1"
    await_success "$others_seconds" window_is "$1" active true ||
        fail "the $1 window did not take the focus"
    await_success 2 window_is "$alert_title_full" demandsAttention true ||
        fail "the alert under the $1 window does not demand attention"
    step "$mode, covered by the $1 window: the alert demands attention $(attention_after "$1") ms after it took the focus"
    if [[ $2 == notification ]]; then
        choose_notification_with_token "$1"
        await_success 5 in_front_of "$alert_title_full" "$1" ||
            fail "the notification's show action left the alert behind the $1 window"
        step "$mode: the notification's show action brought the alert in front of the $1 window"
    else
        click_tray_icon_with_token "$1"
        await_success 5 in_front_of "$alert_title_full" "$1" ||
            fail "a click on the tray icon left the alert behind the $1 window"
        step "$mode: a click on the tray icon, with the host's token, brought the alert in front of the $1 window"
    fi
    kill "$token_window_pid" "$program_pid"
    await_exit "$program_pid" "$ending_seconds" || fail "the program did not end on request"
}

cover_and_bring_forward other notification
cover_and_bring_forward fullscreen notification
cover_and_bring_forward fullscreen tray
