# Sourced by the tests that use the real program in a real X server: a private Xvfb and the
# moves of a user, through xdotool. Sets $work, a folder that goes away with the test.

work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; wait 2>/dev/null; rm -rf "$work"' EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}
step() { echo "PASS: $*"; }

# A display of its own, on the first free number.
start_x_server() {
    exec 3>"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
    for _ in $(seq 100); do
        [[ -s "$work/display" ]] && break
        sleep 0.1
    done
    [[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$(head -n1 "$work/display")"
    # Nor the session bus of whoever runs the tests: programs of other tests could meet there.
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
}

# A session bus of its own, as a desktop session has one; by default with the system's session
# configuration.
start_session_bus() { # start_session_bus [--config-file=FILE]
    dbus-daemon "${1:---session}" --nofork --nopidfile --print-address=4 4>"$work/bus" 2>"$work/bus.log" &
    for _ in $(seq 100); do
        [[ -s "$work/bus" ]] && break
        sleep 0.1
    done
    [[ -s "$work/bus" ]] || fail "no session bus: $(cat "$work/bus.log")"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# Whether a program holds NAME on the session bus.
bus_name_held() { # bus_name_held NAME
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Waits up to SECONDS for a visible window whose title matches, and prints its id.
await_window() { # await_window TITLE SECONDS
    local id
    for _ in $(seq $(($2 * 10))); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1) || true
        if [[ -n "$id" ]]; then
            echo "$id"
            return 0
        fi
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

await_exit() { # await_exit PID SECONDS
    for _ in $(seq $(($2 * 10))); do
        kill -0 "$1" 2>/dev/null || return 0
        sleep 0.1
    done
    return 1
}

click() { # click WINDOW X Y, in the window's own pixels
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Types a reminder into the main window, without pressing start.
type_reminder() { # type_reminder WINDOW TIME MESSAGE
    click "$1" 248 116
    xdotool key ctrl+a type --delay 20 "$2"
    click "$1" 248 190
    xdotool key ctrl+a type --delay 20 "$3"
}

press_start() { # press_start WINDOW
    click "$1" 120 296
}

main_title='تذكيرك بمواعيدك'
alert_title='حـان الآن موعــد'

# Clicks the alert away, once it takes clicks: it ignores them in its first moment.
dismiss_alert() { # dismiss_alert WINDOW
    for _ in $(seq 30); do
        click "$1" 200 120
        for _ in 1 2 3; do
            xdotool search --onlyvisible --name "$alert_title" >/dev/null 2>&1 || return 0
            sleep 0.1
        done
    done
    return 1
}

# A window manager, openbox, that manages the screen once this returns.
start_openbox() {
    openbox --sm-disable >"$work/openbox.log" 2>&1 &
    for _ in $(seq 100); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
        sleep 0.1
    done
    fail "openbox did not start: $(cat "$work/openbox.log")"
}

# Waits up to SECONDS for COMMAND to succeed.
await_success() { # await_success SECONDS COMMAND…
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 10))); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# The program's visible windows other than its main window and alert: the icon, a menu.
other_windows() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^tadhkir$' 2>/dev/null); do
        case "$(xdotool getwindowname "$id")" in
        *"$main_title"* | *"$alert_title"*) ;;
        *) echo "$id" ;;
        esac
    done
}

await_icon() { # await_icon SECONDS; prints the icon's window, the only other one
    local id
    for _ in $(seq $(($1 * 10))); do
        id=$(other_windows)
        [[ -n "$id" ]] && { echo "$id"; return 0; }
        sleep 0.1
    done
    return 1
}
