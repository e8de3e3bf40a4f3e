#!/usr/bin/env bash
# Searches each fuzz target (tests/fuzz) for new inputs for SECONDS (300 unless told), one target
# after the other in one process each, and prints per target the executions per second, the
# corpus it reached, libFuzzer's coverage (cov: code edges, ft: features), the most memory it held
# and whether it found anything. Exits 1 if a target found something.
#   bench/fuzz.sh [SECONDS [TARGET…]]   (BUILD=DIR to use another build folder than build-fuzz/)
# TARGET names the targets to search (fuzz_time_box …), all of them unless given.
# The targets are built with clang into the build folder. A search starts from the target's
# corpus in the repository and keeps what it adds under BUILD/corpus/TARGET; what it finds is
# written to BUILD/findings/, to be mended and pinned as a row of the matching table test (and
# the input added to the target's corpus).
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${BUILD:-$root/build-fuzz}
seconds=${1:-300}
chosen=("${@:2}")

if [[ ! -f $build/CMakeCache.txt ]]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DBUILD_TESTING=OFF -DTADHKIR_FUZZ=ON >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target fuzz_targets >/dev/null

# Each target runs in the environment of its run over its corpus, as ctest knows them both.
declare -a targets environment
mapfile -t targets < <(ctest --test-dir "$build" -L fuzz --show-only=json-v1 | python3 -c '
import json, sys
for test in json.load(sys.stdin)["tests"]:
    print(test["name"])')
if ((${#chosen[@]})); then
    for target in "${chosen[@]}"; do
        [[ " ${targets[*]} " == *" $target "* ]] ||
            { echo "No fuzz target $target; there are: ${targets[*]}" >&2; exit 2; }
    done
    targets=("${chosen[@]}")
fi
mapfile -t environment < <(ctest --test-dir "$build" -L fuzz --show-only=json-v1 | python3 -c '
import json, sys
test = json.load(sys.stdin)["tests"][0]
for p in test["properties"]:
    if p["name"] == "ENVIRONMENT":
        print("\n".join(p["value"]))')

mkdir -p "$build/findings"
found=0
printf '%-26s %8s %16s %7s %7s %7s  %s\n' target exec/s corpus cov ft rss found
for target in "${targets[@]}"; do
    corpus=$build/corpus/$target
    log=$build/findings/$target.log
    mkdir -p "$corpus"
    status=0
    env "${environment[@]}" "$build/tests/fuzz/$target" -max_total_time="$seconds" -timeout=1 \
        -print_final_stats=1 -artifact_prefix="$build/findings/$target-" \
        "$corpus" "$root/tests/fuzz/${target#fuzz_}/corpus" >"$log" 2>&1 || status=$?
    # The last status line: "#RUNS DONE cov: N ft: N corp: FILES/SIZE … rss: NMb".
    last=$(grep -E '^#[0-9]+' "$log" | tail -n 1 || true)
    field() { sed -nE "s/.* $1: ([^ ]+).*/\\1/p" <<<"$last"; }
    speed=$(sed -nE 's/^stat::average_exec_per_sec: *//p' "$log")
    if ((status == 0)); then
        verdict=nothing
    else
        found=1
        verdict="$(grep -m 1 -oE 'ERROR: [A-Za-z]+: [^ ]+|deadly signal|timeout' "$log" || echo "exit $status")"
        verdict+=": $(grep -m 1 -oE "$build/findings/[^ ]+" "$log" || echo "see $log")"
    fi
    printf '%-26s %8s %16s %7s %7s %7s  %s\n' "$target" "${speed:-?}" "$(field corp)" \
        "$(field cov)" "$(field ft)" "$(sed -nE 's/^stat::peak_rss_mb: *//p' "$log")MB" "$verdict"
done
exit "$found"
