#!/usr/bin/env bash
# The real program told to end from outside, with and without a reminder waiting: a hang-up (a
# terminal closed) leaves a waiting reminder waiting and it fires; SIGINT and SIGTERM end the
# program as its exit does, with the shell's status for the signal and one line that names the
# reminder dropped; no question is asked. The X server going away names the reminder dropped too.
# One group of cases a run, so that the groups run side by side:
#   ending_signals.sh PROGRAM waiting|nothing|hang-up|display
source "$(dirname "$0")/x_session.sh"
open_session "$1" bus openbox

# Started as from a terminal: a background job of a script ignores SIGINT, and the program keeps
# ignoring what it was started to ignore.
cat >"$work/from-terminal" <<EOT
#!/bin/sh
exec env --default-signal=HUP,INT,TERM "$program"
EOT
chmod +x "$work/from-terminal"
program="$work/from-terminal"

# Signals go to the program's own process, $main_pid; $program_pid is the job that started it,
# which ends with the program and its status.
running() { kill -0 "$main_pid" 2>/dev/null; }

# The program's last words: its lines on stderr that speak of an end.
last_words() { grep -a '^tadhkir:' "$work/program.log" || true; }

# The program with a reminder for $due waiting, or with nothing set.
start_with() { # start_with waiting|nothing
    start_program_before_due
    main_pid=$(xdotool getwindowpid "$main")
    [[ "$1" == waiting ]] || return 0
    type_reminder "$main" "10:00:00" "موعد الفريق"
    press_start "$main"
    await_gone "$main_title" 5 || fail "the main window stayed after start"
}

# Ends the program with SIGNAL and checks its exit status and what it said.
expect_end() { # expect_end SIGNAL STATUS LINE (empty: no line)
    kill -s "$1" "$main_pid"
    await_exit "$program_pid" "$ending_seconds" || fail "the program still runs after SIG$1"
    local status=0
    wait "$program_pid" || status=$?
    ((status == $2)) || fail "SIG$1 ended the program with status $status, not $2"
    [[ "$(last_words)" == "$3" ]] || fail "after SIG$1 the program said «$(last_words)», not «$3»"
    xdotool search --onlyvisible --name '^إنتبه$' >/dev/null 2>&1 &&
        fail "a question is left on the screen after SIG$1"
    return 0
}

dropped='the reminder for 10:00:00 was dropped'

# Signals with a reminder waiting, or with nothing set.
signals() { # signals waiting|nothing
    #        signal  status  waiting  what the program says
    while read -r signal status waiting line; do
        [[ "$waiting" == "$1" ]] || continue
        start_with "$waiting"
        expect_end "$signal" "$status" "${line//_/ }"
        step "SIG$signal with $waiting: status $status, «${line//_/ }»"
    done <<EOT
INT  130 waiting tadhkir:_ended_by_SIGINT;_${dropped// /_}
TERM 143 waiting tadhkir:_ended_by_SIGTERM;_${dropped// /_}
INT  130 nothing
TERM 143 nothing
HUP  129 nothing
EOT
}

# A hang-up while the reminder waits: the program runs on and the reminder fires at its time.
hang_up() {
    start_with waiting
    kill -HUP "$main_pid"
    set_clock $((due - 1))
    alert=$(await_alert "$due" $((due + 10)))
    running || fail "the program ended on SIGHUP"
    [[ -z "$(last_words)" ]] || fail "after SIGHUP the program said «$(last_words)»"
    dismiss_alert "$alert" || fail "the alert stayed after a click"
    step "SIGHUP with a reminder waiting: the program ran on and the reminder fired"
    # Nothing waits any more: the next SIGTERM ends it with nothing to say.
    expect_end TERM 143 ""
    step "after the alert, SIGTERM ended the program silently"
}

# The X server goes away under a waiting reminder.
display_gone() {
    start_with waiting
    display=$DISPLAY
    stop_x_server
    await_exit "$program_pid" "$ending_seconds" || fail "the program still runs with its X server gone"
    status=0
    wait "$program_pid" || status=$?
    ((status == 1)) || fail "losing the X server ended the program with status $status, not 1"
    [[ "$(last_words)" == "tadhkir: lost the X display $display; $dropped" ]] ||
        fail "with the X server gone the program said «$(last_words)»"
    grep -aq 'X11 connection broke' "$work/program.log" && fail "Qt's own line is still there"
    step "the X server gone: «$(last_words)»"
}

case $2 in
waiting | nothing) signals "$2" ;;
hang-up) hang_up ;;
display) display_gone ;;
*) fail "no cases named $2" ;;
esac
