#!/usr/bin/env bash
# With a Wayland display and no X display, the program starts natively on Wayland: on a headless
# weston, it opens its main window (seen in the Wayland requests it sends), and a second start in
# the same session brings it forward and ends with status 0.
#   wayland_session.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
program=$(realpath "$1")
unset DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
start_session_bus

export WAYLAND_DISPLAY=tadhkir-test
weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] && break
    kill -0 "$weston_pid" 2>/dev/null || break
    pause 0.1
done
[[ -S "$XDG_RUNTIME_DIR/$WAYLAND_DISPLAY" ]] || fail "weston did not start: $(cat "$work/weston.log")"

await_log() { # await_log FILE PATTERN SECONDS, PATTERN an extended regular expression
    for _ in $(seq $(($3 * 10))); do
        grep -qE -- "$2" "$1" && return 0
        pause 0.1
    done
    return 1
}

# The client's side of the Wayland conversation goes to stderr.
WAYLAND_DEBUG=client "$program" >/dev/null 2>"$work/first.log" &
first_pid=$!
await_log "$work/first.log" 'set_title\(" تذكيرك بمواعيدك "\)' 20 ||
    fail "no main window on Wayland: $(grep -v '^\[' "$work/first.log")"
# libwayland writes an object as wl_buffer@17 up to 1.22, as wl_buffer#17 from 1.23.
await_log "$work/first.log" '\.attach\(wl_buffer[@#][0-9]+' 5 || fail "the main window was never drawn"
step "main window opened on the Wayland display"

"$program" >/dev/null 2>"$work/second.log" &
second_pid=$!
await_exit "$second_pid" "$ending_seconds" || fail "the second start is still running"
wait "$second_pid" || fail "the second start ended with status $?: $(cat "$work/second.log")"
kill -0 "$first_pid" 2>/dev/null || fail "the first start has gone: $(grep -v '^\[' "$work/first.log")"
step "a second start brought the first forward and ended"

# No window to click here: a polite request to end, answered as any program answers it.
kill -TERM "$first_pid"
await_exit "$first_pid" "$ending_seconds" || fail "the program did not end on SIGTERM"
step "the program ended on request"
