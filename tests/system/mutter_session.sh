#!/usr/bin/env bash
# The alert on mutter (GNOME's window manager, headless, without GNOME Shell), with another
# program's X window taking the focus from it. Through mutter's XWayland,
# as mutter's own X view shows it: covered by an ordinary or a fullscreen window, the alert stays
# above it and carries the urgency hint within 2 s. Natively on Wayland, where bare mutter shows
# nobody its windows: the alert opens, and within 2 s of a fullscreen window's taking the focus it
# asks mutter to activate it (xdg-activation), which mutter answers without the user's token by
# marking it as demanding attention.
#   mutter_session.sh PROGRAM wayland|xwayland
source "$(dirname "$0")/wayland_desktop.sh"
source "$(dirname "$0")/x_session.sh"
mode=$2
program=$(realpath "$1")
need_compositor mutter
start_session_bus
start_accessibility_bus

write_display_teller
unset DISPLAY
export WAYLAND_DISPLAY=tadhkir-mutter
mutter --headless --virtual-monitor 1024x768 --wayland --wayland-display "$WAYLAND_DISPLAY" \
    -- "$work/tell-display" >"$work/mutter.log" 2>&1 &
await_xwayland
# A program's own X window by its class, for the reason open_other gives.
program_window() { # program_window CLASS TITLE, each an extended regular expression
    local id
    for id in $(xdotool search --onlyvisible --classname "$1" 2>/dev/null); do
        [[ "$(xdotool getwindowname "$id")" =~ $2 ]] && echo "$id" && return 0
    done
    return 1
}

# Mutter's stacking of its X windows, lowest first, as window ids.
stacking() { xprop -root _NET_CLIENT_LIST_STACKING | grep -o '0x[0-9a-f]*' | xargs printf '%d\n'; }
above() { # above WINDOW OTHER
    [[ "$(stacking | grep -x -e "$1" -e "$2" | tail -n1)" == "$1" ]]
}
above_and_urgent() { above "$1" "$2" && urgent "$1"; } # above_and_urgent ALERT COVER

# The Wayland surface of the program's alert, in the requests the program logged.
alert_surface() {
    /usr/bin/python3 - "$alert_title_full" "$work/program.log" <<'END'
import re, sys
title, log = sys.argv[1:]
surfaces, toplevels, alert = {}, {}, None
for line in open(log, encoding="utf-8", errors="replace"):
    # libwayland names an object wl_surface@28 up to 1.22, wl_surface#28 from 1.23.
    if m := re.search(r"-> xdg_wm_base[@#]\d+\.get_xdg_surface\(new id xdg_surface[@#](\d+), wl_surface[@#](\d+)\)", line):
        surfaces[m[1]] = m[2]
    elif m := re.search(r"-> xdg_surface[@#](\d+)\.get_toplevel\(new id xdg_toplevel[@#](\d+)\)", line):
        toplevels[m[2]] = surfaces.get(m[1])
    elif (m := re.search(r'-> xdg_toplevel[@#](\d+)\.set_title\("(.*)"\)', line)) and m[2] == title:
        alert = toplevels.get(m[1])
if alert:
    print(alert)
END
}
# Whether the program asked, after line SINCE of its log, to activate the alert's SURFACE.
asked_activation() { # asked_activation SINCE SURFACE
    tail -n "+$(($1 + 1))" "$work/program.log" |
        grep -qE -- "-> xdg_activation_v1[@#][0-9]+\.activate\(\"[^\"]*\", wl_surface[@#]$2\)"
}

if [[ $mode == xwayland ]]; then
    export DISPLAY=$x_display
    start_wayland_program xcb
    fire_reminder "$due" "موعد الفريق"
    alert=$(await_success 20 prints program_window '^tadhkir$' "$alert_title") || fail "no alert"
    await_success 5 is_active "$alert" || fail "the alert opened without the focus"
    step "xwayland: the alert opened with the focus"
    for kind in ordinary fullscreen; do
        open_other "$kind" "other-$kind"
        await_success 2 above_and_urgent "$alert" "$other" ||
            fail "the alert under the $kind window: stacking $(stacking | tr '\n' ' '), $(xprop -id "$alert" WM_HINTS | tr -s '\n\t' ' ')"
        step "xwayland: with the $kind window focused, the alert stays above it and is marked urgent"
        kill "$other_pid"
        await_success 5 is_active "$alert" || fail "the alert did not get the focus back"
    done
else
    # The program's side of the Wayland conversation goes to its log.
    WAYLAND_DEBUG=client start_wayland_program
    fire_reminder "$due" "موعد الفريق"
    surface=$(await_success 20 prints alert_surface) || fail "no alert on mutter"
    step "wayland: the alert opened"
    # One cover: headless mutter tells the program no keyboard focus, so the test cannot see
    # when the alert has the focus back, after which it stops asking.
    export DISPLAY=$x_display
    since=$(wc -l <"$work/program.log")
    open_other fullscreen other
    await_success 2 asked_activation "$since" "$surface" ||
        fail "the alert under the fullscreen window did not ask mutter for attention"
    step "wayland: with a fullscreen window focused, the alert asked mutter for attention"
fi
