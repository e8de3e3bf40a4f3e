# Sourced by the tests that use the real program in a real X server: a private Xvfb and the
# moves of a user, through xdotool. Sets the shell's options of every test, and $work, a folder
# that goes away with the test.
set -euo pipefail

# A pause that starts no process: a read that times out on a pipe that nothing writes to. The tests
# poll every tenth of a second, side by side on a loaded machine, where starting `sleep` (and
# `head`, and a subshell) at every poll cost more than the program under test.
exec {pause_fd}<> <(:)
pause() { read -rt "$1" -u "$pause_fd" || true; } # pause SECONDS

work=$(mktemp -d)
tests_dir=$(realpath "$(dirname "${BASH_SOURCE[0]}")/..")

# Ends what the test started: asked first, then killed, for a window manager whose display went
# away may never end on a polite request, and the test would wait for it.
end_jobs() {
    local pids
    pids=$(jobs -p)
    [[ -n "$pids" ]] || return 0
    kill $pids 2>/dev/null || true
    for _ in $(seq 50); do
        kill -0 $pids 2>/dev/null || break
        pause 0.1
    done
    kill -KILL $pids 2>/dev/null || true
    wait 2>/dev/null || true
}
trap 'end_jobs; release_display; forget_compositor_display; rm -rf "$work"' EXIT

# Seconds a program started by another one (a session manager, a launcher, the bus) may take to
# show itself on a loaded machine: only a failing test waits that long.
start_seconds=120
# Seconds another program's window may take to appear, change its state or take the focus, and a
# compositor to handle it: on a loaded machine a compositor that draws in software takes seconds to
# map a window. What the program does in answer is measured from then, to its own bound.
others_seconds=30
# Seconds the program may take to end once it has been told to or has nothing left to do. Its own
# ending is quick, but in the sanitizer build the leak checker reads the whole heap as it ends:
# with two cores shared by four busy processes a second start ended 2 s after its answer, against
# 0.6 s in the normal build, and over 5 s on a machine loaded more. Still short of the 25 s a call
# on the bus may wait, so that an ending held up by one fails.
ending_seconds=15

# A runtime folder of its own, as a desktop session has one: the accessibility bus puts its socket
# there, and Qt its files, apart from those of the tests beside it.
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# No desktop of whoever runs the tests either: Qt would take the button order of its questions,
# its style, theme and scale from there.
unset XDG_CURRENT_DESKTOP XDG_SESSION_DESKTOP DESKTOP_SESSION KDE_FULL_SESSION \
    GNOME_DESKTOP_SESSION_ID QT_QPA_PLATFORMTHEME QT_STYLE_OVERRIDE QT_SCALE_FACTOR \
    QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_FONT_DPI

# Fails the test with REASON, and the logs of what it started.
fail() { # fail REASON
    echo "FAIL: $*" >&2
    local log
    for log in "$work"/*.log; do
        [[ -s "$log" ]] || continue
        echo "--- ${log##*/}:" >&2
        tail -n 20 "$log" >&2
    done
    exit 1
}
step() { echo "PASS: $*"; }

# A display of its own, on the first free number. An X server resets when its last client leaves:
# it forgets the root window's properties (where the accessibility bus is named) and, while it
# starts again, refuses connections, so that a program started just then finds no display.
# -noreset keeps it as it is for the whole test.
start_x_server() {
    local number
    for ((number = 1; number < 500; number++)); do
        claim_display "$number" || continue
        exec 3>"$work/display"
        Xvfb ":$number" -nolock -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp \
            >"$work/xvfb.log" 2>&1 &
        x_server_pid=$!
        for _ in $(seq 100); do
            [[ -s "$work/display" ]] && break 2
            ended "$x_server_pid" && break
            pause 0.1
        done
        ended "$x_server_pid" || fail "Xvfb did not start on :$number in 10 s"
        # Taken all the same, by a server that holds no lock.
        release_display
    done
    [[ -s "$work/display" ]] || fail "no free X display number: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
    # An Arabic layout beside the Latin one, as an Arabic-speaking user's keyboard has, from which
    # xdotool types Arabic. Without it xdotool maps each letter to a spare key as it types, and
    # the program reads the keyboard's map anew after each: over a second for a short message.
    setxkbmap -layout us,ara || fail "setxkbmap could not set the keyboard's layouts"
    # Nor the session bus of whoever runs the tests: programs of other tests could meet there.
    unset WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
}

# The X servers' own claim on display NUMBER, its lock file, which this test takes before its
# server starts and gives up when it ends. Xvfb's -displayfd alone would find a free number by its
# sockets and take no lock, and a compositor's XWayland, which goes by the locks (KWin's), would
# remove the socket of a number without one on its way to a free number.
claim_display() { # claim_display NUMBER
    local lock=/tmp/.X$1-lock
    remove_stale_lock "$1" || return 1
    (set -o noclobber && printf '%10d\n' $$ >"$lock") 2>/dev/null || return 1
    x_lock=$lock
}
# Removes display NUMBER's lock and socket when the lock's owner has gone: it is stale, as X
# servers count it. Fails while a living owner holds it.
remove_stale_lock() { # remove_stale_lock NUMBER
    local lock=/tmp/.X$1-lock owner
    [[ -e "$lock" ]] || return 0
    owner=$(tr -d ' \n' <"$lock" 2>/dev/null) || return 1
    [[ "$owner" =~ ^[0-9]+$ ]] && ended "$owner" || return 1
    rm -f "$lock" "/tmp/.X11-unix/X$1"
}
# A compositor killed at the test's end, rather than ended politely, leaves its XWayland's lock
# and socket behind.
forget_compositor_display() {
    [[ -z "${x_display:-}" ]] || remove_stale_lock "${x_display#:}" || true
}
release_display() {
    [[ -n "${x_lock:-}" && "$(tr -d ' ' <"$x_lock" 2>/dev/null)" == "$$" ]] && rm -f "$x_lock"
    x_lock=
}

# Takes the X server away, as a test of the program's end does: from then on its going is no
# failure of the test, nor that of the window manager with it.
stop_x_server() {
    kill "$x_server_pid"
    x_server_pid='' window_manager_pid=''
}

# Fails at once when the X server or the window manager has gone: nothing that the test awaits
# can come then, and nothing that it sees gone is gone by the program's doing.
check_session() {
    [[ -z "${x_server_pid:-}" ]] || kill -0 "$x_server_pid" 2>/dev/null ||
        fail "the X server (Xvfb) has gone"
    [[ -z "${window_manager_pid:-}" ]] || kill -0 "$window_manager_pid" 2>/dev/null ||
        fail "the window manager ($window_manager) has gone"
}

# The opening of a test in an X session of its own: the program under test, an X server and, as
# asked, in this order: a session bus, the accessibility bus on it, openbox.
open_session() { # open_session PROGRAM [bus] [accessibility] [openbox]
    program=$(realpath "$1")
    start_x_server
    local part
    for part in "${@:2}"; do
        case $part in
        bus) start_session_bus ;;
        accessibility) start_accessibility_bus ;;
        openbox) start_openbox ;;
        *) fail "open_session: no part $part" ;;
        esac
    done
}

# A session bus of its own, as a desktop session has one; by default one that starts no service
# of this machine's by name (an installed Tadhkir among them).
start_session_bus() { # start_session_bus [--config-file=FILE]
    dbus-daemon "${1:---config-file=$tests_dir/support/session-bus.conf}" --nofork --nopidfile --print-address=4 4>"$work/bus" 2>"$work/bus.log" &
    local pid=$!
    for _ in $(seq 100); do
        [[ -s "$work/bus" ]] && break
        kill -0 "$pid" 2>/dev/null || fail "the session bus did not start"
        pause 0.1
    done
    [[ -s "$work/bus" ]] || fail "the session bus gave no address in 10 s"
    DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$work/bus")
    export DBUS_SESSION_BUS_ADDRESS
}

# The accessibility bus on the session bus, as a desktop starts it for screen readers. Its name is
# awaited without calling it: a call would have the session bus start a second launcher, whose
# bus would take the first one's socket.
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/a11y-bus.log" 2>&1 &
    local pid=$!
    for _ in $(seq 100); do
        bus_name_held org.a11y.Bus && break
        kill -0 "$pid" 2>/dev/null || fail "the accessibility bus launcher ended"
        pause 0.1
    done
    bus_name_held org.a11y.Bus || fail "the accessibility bus launcher took no name in 10 s"
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >"$work/a11y-address" 2>&1 || fail "no accessibility bus: $(cat "$work/a11y-address")"
}

# Whether a program holds NAME on the session bus.
bus_name_held() { # bus_name_held NAME
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner "string:$1" 2>/dev/null | grep -q 'boolean true'
}

# Waits up to SECONDS for COMMAND to succeed, trying five times a second (on a loaded machine
# the tries take longer, and so does the wait): each try starts processes, and the tests beside
# each other would spend more on trying than the program on its work. Fails the test at once when
# the X server or the window manager goes meanwhile.
await_success() { # await_success SECONDS COMMAND…
    local tries=$(($1 * 5))
    shift
    while check_session; ! "$@"; do
        ((--tries > 0)) || return 1
        pause 0.2
    done
    check_session
}

# Succeeds when COMMAND prints something, and prints it.
prints() { # prints COMMAND…
    local output
    output=$("$@" 2>/dev/null) || true
    [[ -n "$output" ]] && echo "$output"
}
# Succeeds when COMMAND prints nothing.
prints_nothing() { # prints_nothing COMMAND…
    ! prints "$@" >/dev/null
}

first_visible() { xdotool search --limit 1 --onlyvisible --name "$1"; } # first_visible TITLE
ended() { ! kill -0 "$1" 2>/dev/null; }                                  # ended PID

# Waits up to SECONDS for a visible window whose title matches, and prints its id.
await_window() { await_success "$2" prints first_visible "$1"; } # await_window TITLE SECONDS
await_gone() { await_success "$2" prints_nothing first_visible "$1"; } # await_gone TITLE SECONDS
await_exit() { await_success "$2" ended "$1"; }                         # await_exit PID SECONDS

# The program's wall clock, which the test moves as the program runs: libfaketime takes its offset
# from a file that set_clock rewrites, so that a test never waits in real time for a due second.
start_fake_clock() { # start_fake_clock EPOCH
    libfaketime=$(ls /usr/lib/*/faketime/libfaketime.so.1 2>/dev/null | head -n1) ||
        fail "libfaketime is not installed"
    clock_file="$work/faketime.rc"
    set_clock "$1"
}

micros() { local now=$EPOCHREALTIME; echo $((10#${now//[.,]/})); }
fake_micros() { echo $(($(micros) + offset * 1000000)); }
fake_seconds() { echo $(($(fake_micros) / 1000000)); }

# Moves the program's wall clock so that it shows the second EPOCH now.
set_clock() { # set_clock EPOCH
    offset=$(($1 - $(micros) / 1000000))
    printf '%+d\n' "$offset" >"$clock_file.new"
    mv "$clock_file.new" "$clock_file"
}

# Holds the program's wall clock still at the second EPOCH until the next set_clock, so that the
# test knows the very second of a press; fake_micros and what waits on it need set_clock first.
hold_clock() { # hold_clock EPOCH
    clock_text "$1" '%Y-%m-%d %H:%M:%S' >"$clock_file.new"
    mv "$clock_file.new" "$clock_file"
}

clock_text() { # clock_text EPOCH FORMAT, in date's format
    TZ=UTC LC_ALL=C date -d "@$1" +"$2"
}

# Runs COMMAND with the fake wall clock in UTC; its monotonic clock stays the real one. For a
# command in the background: it takes the place of the shell that runs it there, so that $! is the
# command's own process, which the test can stop, continue and end.
with_fake_clock() { # with_fake_clock COMMAND… &
    exec env TZ=UTC LD_PRELOAD="$libfaketime" FAKETIME_TIMESTAMP_FILE="$clock_file" \
        FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 "$@"
}

visible_titles() {
    local id
    for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
        printf '[%s] ' "$(xdotool getwindowname "$id")"
    done
}

# Polls for the alert until the program's clock reaches DEADLINE (epoch seconds); fails if it is
# seen before the clock reaches DUE. Prints its window id.
await_alert() { # await_alert DUE DEADLINE
    # On the real clock, which the program's runs ahead of by $offset seconds: a poll reads it
    # without starting a process.
    local id due=$((($1 - offset) * 1000000)) deadline=$((($2 - offset) * 1000000))
    while ((${EPOCHREALTIME/[.,]/} < deadline)); do
        check_session
        id=$(first_visible "$alert_title" 2>/dev/null) || true
        if [[ -n "$id" ]]; then
            ((${EPOCHREALTIME/[.,]/} >= due)) || fail "the alert came before its time"
            echo "$id"
            return 0
        fi
        pause 0.05
    done
    fail "no alert by $(clock_text "$2" %T); windows shown: $(visible_titles)"
}

active_window() { printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | grep -o '0x[0-9a-f]*$')"; }
is_active() { [[ "$(active_window)" == "$1" ]]; }                           # is_active WINDOW
urgent() { xprop -id "$1" WM_HINTS | grep -q 'The urgency hint bit is set'; } # urgent WINDOW
not_urgent() { ! urgent "$1"; }                                                 # not_urgent WINDOW

# Another program's window, red all over: ordinary over the middle of the screen, or fullscreen;
# given the focus as a pager gives it. It is found by its class, as mutter 48 draws window frames
# in X windows of its own that bear the titles of the windows they frame. Sets $other and
# $other_pid.
open_other() { # open_other ordinary|fullscreen NAME
    xmessage -name "$2" -bg red -geometry 800x600+112+84 "another program" &
    other_pid=$!
    other=$(await_success "$others_seconds" prints first_of_class "^$2\$") ||
        fail "the $1 window did not appear"
    if [[ $1 == fullscreen ]]; then
        wmctrl -i -r "$other" -b add,fullscreen
        await_success "$others_seconds" bash -c "xprop -id $other _NET_WM_STATE | grep -q FULLSCREEN" ||
            fail "the other window did not go fullscreen"
    fi
    xdotool windowactivate --sync "$other"
    await_success "$others_seconds" is_active "$other" || fail "the $1 window did not take the focus"
}
first_of_class() { xdotool search --limit 1 --onlyvisible --classname "$1"; } # first_of_class CLASS

click() { # click WINDOW X Y, in the window's own pixels
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# Gives WINDOW the keyboard: through the window manager where one runs, else directly.
focus_window() { # focus_window WINDOW
    if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; then
        xdotool windowactivate --sync "$1"
    else
        xdotool windowfocus --sync "$1"
    fi
}

# Answers the program's question WINDOW from the keyboard, as its buttons stand wherever the
# desktop's button order and fonts put them: Escape takes the safe choice, which is also the
# default; «proceed» moves the focus from the default to the other button and presses it.
answer_question() { # answer_question WINDOW escape|proceed
    focus_window "$1"
    case "$2" in
    escape) xdotool key Escape ;;
    proceed) xdotool key Tab space ;;
    esac
}

# The program on a fake clock a minute before $due, 10:00:00 on 2026-12-12, in a plain UTF-8
# session; sets $program_pid, and $main once its main window is up.
start_program_before_due() {
    due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
    start_fake_clock $((due - 60))
    LANG=C.UTF-8 LC_ALL=C.UTF-8 with_fake_clock "$program" >"$work/program.log" 2>&1 &
    program_pid=$!
    main=$(await_success "$start_seconds" prints main_window_or_end) ||
        fail "the main window did not appear in $start_seconds s; windows shown: $(visible_titles);" \
            "the program's threads wait in: $(program_waits); its windows: $(program_windows);" \
            "the window manager's check window: $(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)"
    [[ "$main" != ended ]] || fail "the program ended before its main window appeared"
}
# Where the program's threads wait in the kernel, for a failure to tell.
program_waits() {
    local task
    for task in /proc/"$program_pid"/task/*; do
        printf '%s ' "$(cat "$task/comm" 2>/dev/null):$(cat "$task/wchan" 2>/dev/null)"
    done
}
# The program's X windows, each with its title, its map state and whether a window manager took
# it (WM_STATE), for a failure to tell a window never made from one never mapped or never seen.
program_windows() {
    local id
    for id in $(xdotool search --pid "$program_pid" . 2>/dev/null); do
        printf '[%s %s %s %s] ' "$id" "$(xdotool getwindowname "$id" 2>/dev/null)" \
            "$(xwininfo -id "$id" 2>/dev/null | grep -o 'Map State: .*')" \
            "$(xprop -id "$id" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p')"
    done
}
# The main window once shown, or "ended" as soon as the program has: no use waiting on then.
main_window_or_end() { if ended "$program_pid"; then echo ended; else first_visible "$main_title"; fi; }

# Starts the program again, as a launcher does: it brings the running one forward and ends.
start_again() { # start_again NAME, its output in $work/NAME.log
    "$program" >"$work/$1.log" 2>&1 || fail "the start $1 failed: $(cat "$work/$1.log")"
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

# Exit in the main window with nothing waiting: the program ends at once, with status 0.
exit_from_main() { # exit_from_main WINDOW
    click "$1" 48 296
    await_exit "$program_pid" "$ending_seconds" || fail "the program is still running after exit"
    wait "$program_pid" || fail "the program exited with status $?: $(cat "$work/program.log")"
    step "exit ended the program"
}

main_title='تذكيرك بمواعيدك'
alert_title='حـان الآن موعــد'

# Clicks the alert away, once it takes clicks: it ignores them in its first moment.
dismiss_alert() { # dismiss_alert WINDOW
    for _ in $(seq 30); do
        check_session
        click "$1" 200 120
        for _ in 1 2 3; do
            xdotool search --onlyvisible --name "$alert_title" >/dev/null 2>&1 || return 0
            pause 0.1
        done
    done
    return 1
}

# Starts a window manager, COMMAND, and returns once it manages the screen. Its settings are its
# own, in $work/window-manager, which is its home (and its configuration folder within).
start_window_manager() { # start_window_manager COMMAND…
    mkdir -p "$work/window-manager/.config"
    HOME="$work/window-manager" XDG_CONFIG_HOME="$work/window-manager/.config" "$@" \
        >"$work/window-manager.log" 2>&1 &
    window_manager_pid=$! window_manager=$1
    await_success 20 manages_the_screen || fail "$1 did not start: $(cat "$work/window-manager.log")"
}
manages_the_screen() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }

start_openbox() {
    start_window_manager openbox --sm-disable
    await_openbox_reading
}
# Openbox sets its check window before it reads its first events, and a window mapped in between
# (the program's, started at once) can wait unmanaged and unseen until some other event reaches
# openbox. It reads them once it has managed a window of the test's, touched awake by a change to
# a property of the root window on each try.
await_openbox_reading() {
    xmessage -name tadhkir-probe "probe" >/dev/null 2>&1 &
    local probe_pid=$! probe
    probe=$(await_success 5 prints xdotool search --classname '^tadhkir-probe$') ||
        fail "the probe window did not appear"
    await_success 10 managed_after_touch "$probe" ||
        fail "openbox did not manage the probe window: $(cat "$work/window-manager.log")"
    kill "$probe_pid"
    wait "$probe_pid" 2>/dev/null || true
    await_success 5 eval '! xprop -root _NET_CLIENT_LIST | grep -qi "$(printf "%#x" "$probe")"' ||
        fail "openbox kept the probe window"
}
managed_after_touch() { # managed_after_touch WINDOW
    xprop -root -f _TADHKIR_TOUCH 8s -set _TADHKIR_TOUCH 1
    xprop -id "$1" WM_STATE 2>/dev/null | grep -q 'window state'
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

# The icon's window is the only other one; a menu is another beside the icon's.
await_icon() { await_success "$1" prints other_windows; } # await_icon SECONDS; prints it
await_no_icon() { await_success "$1" prints_nothing other_windows; } # await_no_icon SECONDS
other_than() { other_windows | grep -vx "$1" | head -n1; } # other_than ICON
await_menu() { await_success "$2" prints other_than "$1"; } # await_menu ICON SECONDS; prints it

# An XEmbed tray, trayer, at the top right of the screen; it takes icons once this returns.
start_trayer() {
    trayer --edge top --align right --widthtype request --height 24 >"$work/trayer.log" 2>&1 &
    xdotool search --sync --limit 1 --onlyvisible --class '^trayer$' >/dev/null ||
        fail "trayer did not start: $(cat "$work/trayer.log")"
}

# A notification server, dunst, whose context menu (`dunstctl context`) takes its choice from the
# program CHOOSER, as from dmenu: the entries on its input, the choice on its output. The calls to
# it go to $work/calls.log.
start_dunst() { # start_dunst CHOOSER
    cat >"$work/dunstrc" <<EOT
[global]
    dmenu = $1
EOT
    dunst -config "$work/dunstrc" >"$work/dunst.log" 2>&1 &
    await_success 10 bus_name_held org.freedesktop.Notifications || fail "dunst did not start: $(cat "$work/dunst.log")"
    stdbuf -oL dbus-monitor --session "interface='org.freedesktop.Notifications'" >"$work/calls.log" 2>&1 &
}

# A StatusNotifierItem host's stand-in: the bus names of the items registered go to $work/items.
start_status_notifier_host() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/status_notifier_watcher.py" >"$work/items" \
        2>"$work/watcher.log" &
    await_success 10 bus_name_held org.kde.StatusNotifierWatcher ||
        fail "the stand-in watcher did not start: $(cat "$work/watcher.log")"
}

notifications_shown() { # notifications_shown COUNT: whether dunst shows COUNT notifications
    [[ "$(dunstctl count displayed)" == "$1" ]]
}
