#!/usr/bin/env bash
# The alert on sway (headless, as an unprivileged user: sway refuses root), natively on Wayland or
# through sway's XWayland, as sway's own tree shows it: covered by a window that took the focus,
# ordinary or fullscreen, it is marked urgent within 2 s; the notification's show action hands the
# server's token on, which sway answers as it answers every activation, and the notification comes
# back. Given the focus for a moment that the program cannot see, it is marked urgent again.
#   sway_session.sh PROGRAM TOKEN_WINDOW wayland|xwayland
set -euo pipefail
program=$(realpath "$1")
token_window=$(realpath "$2")
mode=$3
source "$(dirname "$0")/wayland_desktop.sh"
# The X servers' socket folder as the system makes it, open to every user: sway's XWayland, run by
# the unprivileged tester on a machine that has none yet, would make it its own and close it to
# others.
if [[ $mode == xwayland && ! -d /tmp/.X11-unix && $EUID == 0 ]]; then
    install -d -m 1777 /tmp/.X11-unix
fi
become_tester "$0" "$@"
source "$(dirname "$0")/x_session.sh"
need_compositor sway
start_session_bus
start_accessibility_bus
start_notification_server

export WLR_BACKENDS=headless WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman
echo 'output HEADLESS-1 resolution 1024x768' >"$work/sway.conf"
if [[ $mode == xwayland ]]; then
    write_display_teller
    printf 'xwayland enable\nexec %q\n' "$work/tell-display" >>"$work/sway.conf"
else
    echo 'xwayland disable' >>"$work/sway.conf"
fi
unset DISPLAY
sway -c "$work/sway.conf" >"$work/sway.log" 2>&1 &
await_success 10 compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock" >/dev/null ||
    fail "sway did not start"
SWAYSOCK=$(compgen -G "$XDG_RUNTIME_DIR/sway-ipc.*.sock")
export SWAYSOCK
WAYLAND_DISPLAY=$(basename "$(compgen -G "$XDG_RUNTIME_DIR/wayland-*[0-9]" | head -n1)")
export WAYLAND_DISPLAY
# Sway's window events as they come, timed, for a failure to show.
swaymsg -m -t subscribe '["window"]' | python3 -u -c '
import json, sys, time
for line in sys.stdin:
    event = json.loads(line)
    view = event["container"]
    print("%.3f" % time.monotonic(), event["change"], view["name"], "focused", view["focused"],
          "urgent", view["urgent"])
' >"$work/sway-events.log" 2>&1 &

# One field of the window titled TITLE in sway's tree.
view_field() { # view_field TITLE FIELD
    swaymsg -t get_tree | python3 -c '
import json, sys
def walk(node):
    yield node
    for child in node.get("nodes", []) + node.get("floating_nodes", []):
        yield from walk(child)
for node in walk(json.load(sys.stdin)):
    if node.get("name") == sys.argv[1] and node.get("type") in ("con", "floating_con"):
        print(str(node[sys.argv[2]]).lower())
' "$1" "$2"
}
view_is() { [[ "$(view_field "$1" "$2")" == "$3" ]]; }

# Milliseconds from the last time the window titled COVER took the focus to the alert's being
# marked urgent after it, in sway's events.
urgent_after() { # urgent_after COVER
    python3 - "$1" "$alert_title_full" "$work/sway-events.log" <<'END'
import sys
cover, alert, log = sys.argv[1:]
focused = urgent = None
for line in open(log, encoding="utf-8"):
    time, change, rest = line.split(" ", 2)
    if change == "focus" and rest.startswith(cover + " focused"):
        focused, urgent = float(time), None
    elif change == "urgent" and rest.startswith(alert + " focused") and rest.endswith("True\n"):
        urgent = float(time) if focused is not None and urgent is None else urgent
print(round((urgent - focused) * 1000))
END
}

# The alert has the focus in sway's tree, and through XWayland the program has seen it: it has taken
# back the X window's urgency hint. Sway reads that hint only as it changes, and forgets its own
# urgent mark as it gives the focus; a hint set before that and set again after is no news.
alert_has_focus() {
    view_is "$alert_title_full" focused true &&
        { [[ $mode == wayland ]] || not_urgent "$(first_visible "$alert_title")"; }
}

if [[ $mode == xwayland ]]; then
    await_xwayland
    export DISPLAY=$x_display
    start_wayland_program xcb
else
    start_wayland_program
fi
fire_reminder "$due" "hello"
await_success 20 alert_has_focus || fail "no alert on sway, or not focused"
step "$mode: the alert opened with the focus"

# Another program's window titled COVER takes the focus; the alert under it is urgent within 2 s.
cover_alert() { # cover_alert COVER
    start_token_window "$1"
    await_success "$others_seconds" view_is "$1" focused true ||
        fail "the $1 window did not take the focus"
    await_success 2 view_is "$alert_title_full" urgent true ||
        fail "the alert under the $1 window is not urgent"
}
# Sway gives the focus to the window titled TITLE, as a user's command or pointer does.
sway_focus() { # sway_focus TITLE
    swaymsg "[con_id=$(view_field "$1" id)] focus" >/dev/null
    await_success "$others_seconds" view_is "$1" focused true ||
        fail "sway did not give the window $1 the focus"
}

for cover in other fullscreen; do
    cover_alert "$cover"
    step "$mode: covered by the $cover window, the alert is urgent $(urgent_after "$cover") ms after it took the focus"
    # Sway (by default, "focus_on_window_activation urgent") answers every activation request,
    # with the user's token or without, by marking the window urgent: the alert stays behind, so
    # its notification comes back.
    shown=$(wc -l <"$work/notifications.log")
    choose_notification_with_token "$cover"
    await_success 5 more_lines_than $((shown + 1)) "$work/notifications.log" ||
        fail "the alert stayed behind the $cover window and its notification did not come back"
    view_is "$alert_title_full" urgent true || fail "the alert left behind is no longer urgent"
    step "$mode: the notification's show action left the alert urgent and the notification came back"
    kill "$token_window_pid"
    await_success 5 alert_has_focus || fail "the alert did not get the focus back"
done

# A moment's focus that the program cannot see as it comes and goes (the pointer passing over the
# alert where the focus follows the pointer, or a busy moment of the program's): sway forgets its
# urgent mark as it gives the focus, and the alert is marked urgent again once the program runs.
cover_alert other
kill -STOP "$program_pid"
sway_focus "$alert_title_full"
sway_focus other
view_is "$alert_title_full" urgent false || fail "sway kept its urgent mark on a window it gave the focus"
kill -CONT "$program_pid"
await_success 3 view_is "$alert_title_full" urgent true ||
    fail "after a moment's focus, unseen by the program, the alert is no longer marked urgent"
step "$mode: after a moment's focus that the program could not see, the alert is marked urgent again"
