#!/usr/bin/env bash
# The real program in a real X server while its wall clock misbehaves: libfaketime takes the
# clock's offset from a file that this test rewrites as the program runs. A reminder fires within a
# second after the program was held stopped across its due second, or asleep long past it as a
# suspended computer is; comes no earlier for a clock set back, and at once for a clock set forward
# past it. Then a 12-hour clock takes a later time that a text comparison would refuse.
#   clock_changes.sh PROGRAM
source "$(dirname "$0")/x_session.sh"
open_session "$1"

# The 12-hour clock of en_US, compiled into a folder of the test's own while the first part runs:
# in a locale that glibc lacks, Qt would still take the time format, but X would get its window
# titles in another encoding.
mkdir "$work/locale"
localedef -i en_US -f UTF-8 "$work/locale/en_US.UTF-8" >"$work/localedef.log" 2>&1 &
localedef_pid=$!

start_program() { # start_program LOCALE: with its clock in the file's hands
    LOCPATH="$work/locale:/usr/lib/locale" LANG="$1" LC_ALL="$1" \
        with_fake_clock "$program" >>"$work/program.log" 2>&1 &
    program_pid=$!
    main=$(await_window "$main_title" "$start_seconds") || fail "the main window did not appear"
    # One message for every reminder of the run; the window keeps it.
    click "$main" 248 190
    xdotool type --delay 20 "تذكير"
}

# Types a reminder for TIME and presses start; the main window steps aside unless it is refused.
arm() { # arm TIME
    click "$main" 248 116
    xdotool key ctrl+a type --delay 20 "$1"
    click "$main" 120 296
    if ! await_gone "$main_title" 5; then
        ! xdotool search --onlyvisible --name '^إنتبه$' >/dev/null 2>&1 ||
            fail "a reminder for $1 was refused"
        fail "the main window stayed after start for $1"
    fi
}

# Arms a reminder a minute ahead, however long the typing takes, then moves the clock to SECONDS
# before it. Sets $due.
arm_ahead() { # arm_ahead FORMAT SECONDS
    due=$(($(fake_seconds) + 60))
    arm "$(clock_text "$due" "$1")"
    set_clock $((due - $2))
}

# Lets the stopped program run again; its alert must come within a second. Sets $alert and $late.
wake_for_alert() { # wake_for_alert DEADLINE
    kill -CONT "$program_pid"
    local woken
    woken=$(micros)
    alert=$(await_alert "$due" "$1")
    late=$(($(micros) - woken))
    ((late < 1000000)) || fail "the alert came $late µs after the program ran again"
}

click_away() { # click_away ALERT
    dismiss_alert "$1" || fail "the alert stayed after a click"
    main=$(await_window "$main_title" 5) || fail "the main window did not come back"
}

# A 24-hour clock (the C locale).
start_fake_clock "$(date -d '2026-12-12 09:58:00 UTC' +%s)"
start_program C.UTF-8

# Held stopped from a second before to a second after the due second, the program fires on waking.
arm_ahead %T 2
while (($(fake_micros) < due * 1000000 - 1000000)); do pause 0.02; done
kill -STOP "$program_pid"
while (($(fake_micros) < due * 1000000 + 1000000)); do pause 0.02; done
wake_for_alert $((due + 4))
step "stopped across the due second, the alert came $((late / 1000)) ms after waking"
click_away "$alert"

# Asleep through the due second, as a computer suspended by its lid or its menu: stopped while its
# clock runs on twenty minutes, the program fires on waking.
arm_ahead %T 2
kill -STOP "$program_pid"
set_clock $((due + 1200))
wake_for_alert $((due + 1204))
step "asleep for twenty minutes past the due second, the alert came $((late / 1000)) ms after waking"
click_away "$alert"

# A clock set back a minute brings nothing early in twenty checks of the program's; the alert comes
# when the clock gets there again.
arm_ahead %T 3
set_clock $((due - 63))
wake_real=$(($(micros) + 2000000))
while (($(micros) < wake_real)); do
    ! xdotool search --onlyvisible --name "$alert_title" >/dev/null 2>&1 ||
        fail "the alert came while the clock was set back"
    pause 0.1
done
set_clock $((due - 1))
alert=$(await_alert "$due" $((due + 3)))
step "a clock set back brought nothing early; the alert came at its time"
click_away "$alert"

# A clock set forward past the due second fires at once.
arm_ahead %T -5
alert=$(await_alert "$due" $((due + 8)))
step "a clock set forward past the due second fired at once"
click_away "$alert"

exit_from_main "$main"

# A 12-hour clock at 9:59 AM takes 10:00:00 AM, which orders before it as text.
wait "$localedef_pid" || fail "no en_US locale: $(cat "$work/localedef.log")"
set_clock "$(date -d '2026-12-12 09:59:00 UTC' +%s)"
start_program en_US.UTF-8
arm_ahead '%-I:%M:%S %p' 1
[[ "$(clock_text "$due" '%-I:%M:%S %p')" == "10:00:"* ]] || fail "the 12-hour case is not at 10 AM"
alert=$(await_alert "$due" $((due + 3)))
step "a 12-hour clock took $(clock_text "$due" '%-I:%M:%S %p') at 9:59 AM and fired at its time"
click_away "$alert"
exit_from_main "$main"
