#!/usr/bin/env bash
# Measures what the program costs beyond Qt itself, against the floor (bench/floor: the same main
# window in plain Qt), on a private X server:
#   launch   time from launch to the main window mapped, median of BENCH_LAUNCHES (10) each
#   memory   VmRSS two seconds after launch
#   idle CPU user + system time over BENCH_IDLE_SECONDS (60) with the clock running
#   alert    for the program alone: from the start of the due second to the alert window mapped,
#            over BENCH_FIRINGS (10) reminders armed by typing, as a user would
# Prints the figures and one verdict per target; exits 1 if a target is missed, 2 if something
# could not be measured.
#   bench/run.sh            (BUILD=DIR to use another build folder than build/)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build}
bench_build=$build-bench
launches=${BENCH_LAUNCHES:-10}
idle_seconds=${BENCH_IDLE_SECONDS:-60}
firings=${BENCH_FIRINGS:-10}

readonly ratio_target=1.2 alert_target_ms=250
readonly main_title='تذكيرك بمواعيدك' alert_title='حـان الآن موعــد'

# The clock reads HH:mm:ss in this locale and zone, for the program and for the typing alike.
export LANG=C.UTF-8 LC_ALL=C.UTF-8 TZ=UTC
unset WAYLAND_DISPLAY QT_QPA_PLATFORM FAKETIME LD_PRELOAD

work=$(mktemp -d)
xvfb_pid='' watch_pid='' pid=''
declare -A command rss_kib cpu_ms  # by name: program, floor

cleanup() {
    local p
    for p in "$pid" "$watch_pid" "$xvfb_pid"; do
        if [[ -n "$p" ]]; then kill "$p" 2>/dev/null || true; fi
    done
    wait
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "bench: $*" >&2
    exit 2
}

now_us() { echo "${EPOCHREALTIME/./}"; }

# --- building ---------------------------------------------------------------------------------

quietly() { # quietly COMMAND...: shows the output only when the command fails
    "$@" >"$work/build.log" 2>&1 || { cat "$work/build.log" >&2; fail "failed: $*"; }
}

build_all() {
    if [[ ! -x "$build/tadhkir" ]]; then
        echo "building the program in $build"
        quietly cmake -S "$root" -B "$build"
        quietly cmake --build "$build" -j2
    fi
    quietly cmake -S "$root/bench" -B "$bench_build"
    quietly cmake --build "$bench_build" -j2
    command[program]=$build/tadhkir
    command[floor]=$bench_build/floor/tadhkir-floor
    watcher=$bench_build/map-watch
}

# The reminder's clock is moved with libfaketime, preloaded directly so that the process started
# is the program itself (the faketime wrapper would stand between it and its id).
find_faketime() {
    local lib
    for lib in /usr/lib/*/faketime/libfaketime.so.1 /usr/lib/faketime/libfaketime.so.1; do
        [[ -f "$lib" ]] && { faketime_lib=$lib; return; }
    done
    fail "libfaketime is not installed (apt-get install faketime)"
}

# A display of its own; Xvfb writes its number into the pipe once it accepts clients. A plain
# job, so that cleanup can wait for it: a server still exiting would delete the socket of the
# next one that takes the same number. -noreset: by default the server resets when its last
# client leaves, and refuses the next launch's connection while it does.
start_display() {
    local number
    mkfifo "$work/display"
    Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp \
        3>"$work/display" >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    read -r number <"$work/display" || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    export DISPLAY=":$number"
}

# --- starting and stopping --------------------------------------------------------------------

# Starts a watch for a window whose title contains TITLE; its map is read with await_map.
watch_for() { # watch_for TITLE
    local _ready
    exec {watch_fd}< <(exec "$watcher" "$1" 30)
    watch_pid=$!
    read -r -u "$watch_fd" _ready || fail "the window watcher did not start"
}

# Waits for the watched map; sets mapped_us (wall clock) and window (its id).
await_map() {
    read -r -u "$watch_fd" mapped_us window || fail "no window mapped: see $work/*.log"
    exec {watch_fd}<&-
    wait "$watch_pid" || true
    watch_pid=''
}

# Starts COMMAND and waits for its main window; sets pid, started_us, mapped_us and window.
launch() { # launch LOG COMMAND...
    local log=$1
    shift
    watch_for "$main_title"
    started_us=$(now_us)
    "$@" >>"$work/$log.log" 2>&1 &
    pid=$!
    await_map
}

stop() {
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    pid=''
}

# --- reading /proc ----------------------------------------------------------------------------

rss_now() { awk '/^VmRSS:/ { print $2 }' "/proc/$pid/status"; }

# User plus system time of all the process's threads, in ms.
cpu_now() {
    local stat fields
    stat=$(<"/proc/$pid/stat")
    read -ra fields <<<"${stat##*) }"  # after the name, field 3 (state) comes first
    echo $(((fields[11] + fields[12]) * 1000 / $(getconf CLK_TCK)))
}

sleep_until() { # sleep_until MICROSECONDS: the settle time is part of the measurement
    local left=$(($1 - $(now_us)))
    if ((left > 0)); then sleep "$(awk -v us="$left" 'BEGIN { printf "%.6f", us / 1e6 }')"; fi
}

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# --- the measurements -------------------------------------------------------------------------

# Launch times in ms, one a line in $work/launch-NAME; program and floor take turns, each going
# first every other round, so that both meet the same disturbances. One unrecorded launch each
# first warms the caches.
measure_launches() {
    local round name order=(program floor)
    for round in $(seq 0 "$launches"); do
        order=("${order[1]}" "${order[0]}")
        for name in "${order[@]}"; do
            launch "$name" "${command[$name]}"
            stop
            ((round == 0)) || echo $(((mapped_us - started_us) / 1000)) >>"$work/launch-$name"
        done
    done
}

# Memory two seconds after launch, and CPU time over the idle period after that.
measure_resources() { # measure_resources NAME
    local name=$1 cpu_start
    launch "$name" "${command[$name]}"
    sleep_until $((started_us + 2000000))
    rss_kib[$name]=$(rss_now)
    cpu_start=$(cpu_now)
    sleep "$idle_seconds"
    cpu_ms[$name]=$(($(cpu_now) - cpu_start))
    stop
}

# Signed decimal seconds, as libfaketime takes an offset.
seconds() { # seconds MICROSECONDS
    local us=$1 sign=+
    if ((us < 0)); then sign=- us=$((-us)); fi
    printf '%s%d.%06d' "$sign" $((us / 1000000)) $((us % 1000000))
}

# One reminder; prints its delay in ms. The faked clock is the real one shifted so that it reads
# 10:00:00 a few seconds from now, PHASE microseconds past a real second: the due second then
# starts at a known real instant, which the alert's map is measured against. Qt fires the 100 ms
# timers at fixed points of the monotonic clock, so without the phase every firing would meet
# them at the same point of their period; the firings step it across the period instead.
alert_delay_ms() { # alert_delay_ms PHASE
    local -r due_us=$(((EPOCHSECONDS + 4) * 1000000 + $1))
    local -r reads_ten_us=$(((EPOCHSECONDS / 86400 * 86400 + 36000) * 1000000))
    launch alert env LD_PRELOAD="$faketime_lib" FAKETIME="$(seconds $((reads_ten_us - due_us)))" \
        FAKETIME_DONT_FAKE_MONOTONIC=1 "${command[program]}"
    local -r main=$window

    watch_for "$alert_title"
    xdotool mousemove --window "$main" 248 116 click 1 key ctrl+a type --delay 20 "10:00:00"
    xdotool mousemove --window "$main" 248 190 click 1 type --delay 20 "موعد الفريق"
    xdotool mousemove --window "$main" 120 296 click 1
    (($(now_us) < due_us)) || fail "the reminder was armed after its due second"
    await_map
    stop
    echo $(((mapped_us - due_us) / 1000))
}

# --- the report -------------------------------------------------------------------------------

misses=0

verdict() { # verdict TARGET OK(0|1) DETAIL
    if (($2)); then echo "PASS  $1: $3"; else echo "MISS  $1: $3"; misses=$((misses + 1)); fi
}

# A floor of 0 (possible only with a short idle period) leaves no ratio but 1 or infinity.
ratio() {
    awk -v p="$1" -v f="$2" 'BEGIN { if (f > 0) printf "%.2f", p / f; else print (p > 0) ? "inf" : "1.00" }'
}
within() { awk -v r="$1" -v t="$ratio_target" 'BEGIN { exit !(r != "inf" && r + 0 <= t) }' && echo 1 || echo 0; }

row() { # row LABEL PROGRAM FLOOR UNIT: prints the row and sets last_ratio
    last_ratio=$(ratio "$2" "$3")
    printf '%-24s %10s %10s %8s\n' "$1 ($4)" "$2" "$3" "$last_ratio"
}

report() {
    local launch_p launch_f r_launch r_rss r_cpu worst
    launch_p=$(median <"$work/launch-program")
    launch_f=$(median <"$work/launch-floor")
    printf '%-24s %10s %10s %8s\n' "" program floor ratio
    row "launch, median" "$launch_p" "$launch_f" ms && r_launch=$last_ratio
    row "memory, VmRSS" "${rss_kib[program]}" "${rss_kib[floor]}" KiB && r_rss=$last_ratio
    row "CPU over ${idle_seconds} s idle" "${cpu_ms[program]}" "${cpu_ms[floor]}" ms && r_cpu=$last_ratio
    worst=$(sort -n "$work/alerts" | tail -n1)
    echo "alert delays (ms): $(paste -sd' ' "$work/alerts"), worst $worst"
    echo
    verdict launch "$(within "$r_launch")" "$r_launch x the floor (target <= $ratio_target)"
    verdict memory "$(within "$r_rss")" "$r_rss x the floor (target <= $ratio_target)"
    verdict "idle CPU" "$(within "$r_cpu")" "$r_cpu x the floor (target <= $ratio_target)"
    local early
    early=$(sort -n "$work/alerts" | head -n1)
    verdict alert "$((early >= 0 && worst <= alert_target_ms))" \
        "worst $worst ms after the due second (target 0..$alert_target_ms ms)"
}

main() {
    build_all
    find_faketime
    start_display
    echo "measuring on $DISPLAY: $launches launches each, $idle_seconds s idle each, $firings alerts"
    measure_launches
    measure_resources program
    measure_resources floor
    local i
    for ((i = 0; i < firings; i++)); do
        alert_delay_ms $((i * 100000 / firings)) >>"$work/alerts"
    done
    echo
    report
    ((misses == 0)) || exit 1
}

main "$@"
