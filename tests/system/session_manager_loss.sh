#!/usr/bin/env bash
# The session manager dies while a reminder waits: the program says once that it runs on without
# it, runs on (without waking for the dead connection) and the reminder fires at its time.
#   session_manager_loss.sh PROGRAM
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_server
start_session_bus

due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
start_fake_clock $((due - 60))

# xsm starts the program from the startup script of a home of its own, as a session's client.
export HOME="$work/home"
mkdir "$HOME"
cat >"$HOME/.xsmstartup" <<EOT
#!/bin/sh
exec env LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC LD_PRELOAD="$libfaketime" \
    FAKETIME_TIMESTAMP_FILE="$clock_file" FAKETIME_NO_CACHE=1 FAKETIME_DONT_FAKE_MONOTONIC=1 \
    "$program" >>"$work/program.log" 2>&1
EOT
chmod +x "$HOME/.xsmstartup"
xsm >"$work/xsm.log" 2>&1 &
xsm_pid=$!
main=$(await_window "$main_title" 20) || fail "xsm did not start the program"
program_pid=$(xdotool getwindowpid "$main")
grep -q SESSION_MANAGER "/proc/$program_pid/environ" || fail "the program knows no session manager"

type_reminder "$main" "10:00:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"

kill -KILL "$xsm_pid"
said_so() { grep -q '^tadhkir: lost the session manager; running on without it$' "$work/program.log"; }
await_success 10 said_so || fail "the program did not tell of the session manager's end"
kill -0 "$program_pid" 2>/dev/null || fail "the program ended with its session manager"
step "the session manager died; the program said so and runs on"

# CPU time in clock ticks, user and system, from /proc.
cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$program_pid/stat"; }
before=$(cpu_ticks)
sleep 3
spent=$(($(cpu_ticks) - before))
((spent < 20)) || fail "the program spent $spent ticks of CPU in 3 s: it reads the dead connection"
step "idle after the loss: $spent ticks of CPU in 3 s"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
dismiss_alert "$alert" || fail "the alert stayed after a click"
step "the reminder fired at its time"
[[ $(grep -c '^tadhkir:' "$work/program.log") == 1 ]] ||
    fail "the program said more than once: $(grep '^tadhkir:' "$work/program.log")"
