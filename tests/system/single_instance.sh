#!/usr/bin/env bash
# Started a second time in the same desktop session, the program ends at once with status 0 and
# brings the first forward: its hidden main window shows again and its reminder still fires.
#   single_instance.sh PROGRAM APPLICATION_ID
source "$(dirname "$0")/x_session.sh"
application_id=$2
open_session "$1" bus

due=$(date -d '2026-12-12 10:00:00 UTC' +%s)
start_fake_clock $((due - 60))
LANG=C.UTF-8 LC_ALL=C.UTF-8 with_fake_clock "$program" >"$work/first.log" 2>&1 &
first_pid=$!
main=$(await_window "$main_title" "$start_seconds") || fail "the main window did not appear"
bus_name_held "$application_id" || fail "the program does not hold $application_id on the session bus"
step "the first start holds $application_id"

type_reminder "$main" "10:00:00" "موعد الفريق"
press_start "$main"
await_gone "$main_title" 5 || fail "the main window stayed after start"
step "reminder armed, main window hidden"

# The second start's own start-up, slow on a loaded machine, counts in neither time: it has
# started once the first's main window comes forward, and ends at once after that.
"$program" >"$work/second.log" 2>&1 &
second_pid=$!
await_window "$main_title" "$start_seconds" >/dev/null || fail "the first's main window did not come forward"
await_exit "$second_pid" "$ending_seconds" || fail "the second start is still running"
wait "$second_pid" || fail "the second start ended with status $?: $(cat "$work/second.log")"
step "the second start brought the first forward and ended at once with status 0"

windows=$(xdotool search --onlyvisible --name "$main_title" | wc -l)
((windows == 1)) || fail "$windows main windows on the screen"
step "the first's main window came forward, the only one"

# Held up, as on a loaded machine, for longer than a start once waited for its answer, the first
# still takes the next start, which waits for it rather than starting a program of its own.
kill -STOP "$first_pid"
"$program" >"$work/third.log" 2>&1 &
third_pid=$!
sleep 6
kill -CONT "$first_pid"
await_exit "$third_pid" 30 || fail "the start made while the first was held up is still running"
wait "$third_pid" || fail "the start made while the first was held up ended with status $?: $(cat "$work/third.log")"
windows=$(xdotool search --onlyvisible --name "$main_title" | wc -l)
((windows == 1)) || fail "$windows main windows on the screen after the first was held up"
step "a first held up for 6 s still took the next start, which ended with status 0"

set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 10)))
dismiss_alert "$alert" || fail "the alert stayed after a click"
step "the reminder still fired"

click "$main" 48 296
await_exit "$first_pid" "$ending_seconds" || fail "the program is still running after exit"
wait "$first_pid" || fail "the program exited with status $?: $(cat "$work/first.log")"
step "exit ended the program"
