#!/usr/bin/env bash
# Under a window manager with a 32-pixel panel along the top of the screen (openbox, trayer), the
# main window stands 13 pixels below the panel, centred across the screen.
#   panel_placement.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1"

await_root_property() { # await_root_property PROPERTY PATTERN SECONDS
    for _ in $(seq $(($3 * 10))); do
        xprop -root "$1" 2>/dev/null | grep -q -- "$2" && return 0
        pause 0.1
    done
    return 1
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
# Its work area published, openbox manages the screen.
await_root_property _NET_WORKAREA '= 0, 0, 1024, 768' 10 ||
    fail "openbox did not start: $(cat "$work/openbox.log")"
trayer --edge top --align right --widthtype request --height 32 --SetDockType true \
    --SetPartialStrut true >"$work/trayer.log" 2>&1 &
await_root_property _NET_WORKAREA '= 0, 32, 1024, 736' 10 ||
    fail "the panel reserved no room: $(xprop -root _NET_WORKAREA) $(cat "$work/trayer.log")"
step "a 32-pixel panel along the top"

"$program" >"$work/program.log" 2>&1 &
program_pid=$!
main=$(await_window "$main_title" "$start_seconds") || fail "the main window did not appear"
eval "$(xdotool getwindowgeometry --shell "$main")"
[[ "$X,$Y" == "262,45" ]] || fail "the main window stands at $X,$Y, not at 262,45"
step "the main window stands 13 pixels below the panel, centred across"

exit_from_main "$main"
