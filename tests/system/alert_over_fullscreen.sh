#!/usr/bin/env bash
# The alert before the user's eyes under a window manager, whatever had the focus as it fired: an
# ordinary window, a fullscreen window, or a fullscreen window that takes the focus back once the
# alert is up. Where the window manager lets a window come over a fullscreen one, the alert is on
# screen (the screen where it stands shows it, not the red of the other window), also after the
# fullscreen window took the focus back: it comes to the front again by itself. Where the window
# manager forbids it, and whenever it is not the active window, it asks for attention: the
# demands-attention state and the urgency hint.
#   alert_over_fullscreen.sh PROGRAM MANAGER PREVENTION ORDINARY FULLSCREEN TAKES_FOCUS_BACK
# PREVENTION is the manager's focus-stealing prevention (low, extreme or -), and the last three
# what it shows in each case: "seen" the alert on screen, "hints" its attention hints alone.
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus
manager=$2 prevention=$3 row=("${@:4}")
focus_cases=(ordinary fullscreen "fullscreen takes focus back")

start_manager() { # start_manager NAME PREVENTION
    case $1 in
    openbox) start_openbox ;;
    icewm) start_window_manager icewm ;;
    fluxbox)
        # No wallpaper: fluxbox's wallpaper tool opens a message of its own on a bare server.
        mkdir -p "$work/fluxbox"
        echo 'background: none' >"$work/fluxbox/overlay"
        echo "session.styleOverlay: $work/fluxbox/overlay" >"$work/fluxbox/init"
        start_window_manager fluxbox -rc "$work/fluxbox/init"
        ;;
    kwin_x11)
        local level=1
        [[ $2 == extreme ]] && level=4
        mkdir -p "$work/window-manager/.config"
        printf '[Windows]\nFocusStealingPreventionLevel=%d\n' "$level" \
            >"$work/window-manager/.config/kwinrc"
        start_window_manager kwin_x11
        ;;
    *) fail "no window manager $1 here" ;;
    esac
}

asks_attention() { # asks_attention WINDOW
    xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_DEMANDS_ATTENTION && urgent "$1"
}
hints() { echo "$(xprop -id "$1" _NET_WM_STATE WM_HINTS | tr -s '\n\t' ' ')"; }
# The share of the screen where WINDOW stands that shows pure red, the other window's colour.
red_share() { # red_share WINDOW
    local geometry
    geometry=$(xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$NF} /Absolute upper-left Y/ {y=$NF}
        /Width/ {w=$NF} /Height/ {h=$NF} END {printf "%dx%d+%d+%d", w, h, x, y}')
    import -window root -crop "$geometry" png:- |
        convert png:- -fuzz 10% -fill black +opaque red -format '%[fx:mean.r]' info:
}
# The alert shows on screen: its message's letters are the only red it may have.
on_screen() { awk -v share="$(red_share "$1")" 'BEGIN {exit !(share < 0.2)}'; }
# Asks for attention whenever it is not the active window.
hints_unless_active() { is_active "$1" || asks_attention "$1"; }

start_manager "$manager" "$prevention"
start_program_before_due
when=$due
for i in "${!focus_cases[@]}"; do
    focus=${focus_cases[$i]} expected=${row[$i]}
    name="$manager, prevention $prevention, $focus"
    type_reminder "$main" "$(clock_text "$when" %T)" "موعد الفريق"
    press_start "$main"
    await_gone "$main_title" 5 || fail "$name: the main window stayed after start"
    open_other "${focus%% *}" "other$i"
    set_clock $((when - 1))
    alert=$(await_alert "$when" $((when + 10)))
    if [[ $focus == *back ]]; then
        [[ $expected == hints ]] || await_success 10 on_screen "$alert" ||
            fail "$name: the alert was not on screen before the other window took the focus"
        xdotool windowactivate --sync "$other"
        # It comes back by itself: active again, and on screen.
        [[ $expected == hints ]] || await_success 10 is_active "$alert" ||
            fail "$name: the alert did not come to the front again"
    fi
    if [[ $expected == seen ]]; then
        await_success 10 on_screen "$alert" ||
            fail "$name: the alert is not on screen (red share $(red_share "$alert"))"
    else
        await_success 5 asks_attention "$alert" ||
            fail "$name: the alert does not ask for attention: $(hints "$alert")"
    fi
    await_success 5 hints_unless_active "$alert" ||
        fail "$name: the inactive alert does not ask for attention: $(hints "$alert")"
    step "$name: the alert is $([[ $expected == seen ]] && echo "on screen" || echo "asking for attention")"
    kill "$other_pid"
    dismiss_alert "$alert" || fail "$name: the alert did not take a click"
    main=$(await_window "$main_title" 5) || fail "$name: the main window did not come back"
    when=$((when + 60))
done
