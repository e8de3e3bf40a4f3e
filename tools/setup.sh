#!/usr/bin/env bash
# Installs whatever Tadhkir needs that this Debian or Ubuntu machine lacks, builds it, and then
#   tools/setup.sh run    starts the program (installing and building only what that needs)
#   tools/setup.sh test   runs every test, in a normal build and in a sanitizer build, and each
#                         fuzz target over its corpus
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
case "$mode" in
    run | test) ;;
    *) echo "usage: tools/setup.sh run|test" >&2; exit 2 ;;
esac

installed() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }
# The packages of tools/packages.txt under [run], or under every section for the tests; one that
# comes "with" others only where one of those is installed.
wanted_packages() {
    local section=run line package other others
    while read -r line; do
        case "$line" in
            '' | \#*) continue ;;
            \[*\]) section=${line:1:-1}; continue ;;
        esac
        [[ "$mode" == test || "$section" == run ]] || continue
        package=${line%% with *}
        [[ "$package" == "$line" ]] && { echo "$package"; continue; }
        IFS='|' read -ra others <<<"${line#* with }"
        for other in "${others[@]}"; do
            installed "$other" && { echo "$package"; break; }
        done
    done < tools/packages.txt
}

# A freshly booted machine often runs its own updater, which holds the package lock for a while.
readonly lock_wait_seconds=900
as_root=()
((EUID == 0)) || as_root=(sudo)
apt_update() {
    local waited=0 output
    until output=$("${as_root[@]}" apt-get update -qq 2>&1); do
        if ! grep -q "Could not get lock" <<<"$output" || ((waited >= lock_wait_seconds)); then
            echo "$output" >&2
            return 1
        fi
        ((waited == 0)) && echo "Waiting for another program to finish with the package lists…"
        sleep 5
        ((waited += 5))
    done
}
install_missing() {
    local missing=() package
    while read -r package; do
        installed "$package" || missing+=("$package")
    done < <(wanted_packages)
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    apt_update
    echo "(If another program is installing packages, this waits until it is done.)"
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends -o DPkg::Lock::Timeout=$lock_wait_seconds \
        "${missing[@]}"
}
install_missing

jobs=$(nproc)
configure() { # configure DIR [CMAKE OPTIONS…]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

if [[ "$mode" == run ]]; then
    # The program alone; a build that is already configured is kept as it is.
    [[ -f build/CMakeCache.txt ]] || configure build
    cmake --build build --parallel "$jobs" --target tadhkir
    exec build/tadhkir
fi
# Only here, on a machine given over to testing, is the package installed to be tried.
configure build -DBUILD_TESTING=ON -DTADHKIR_TEST_INSTALLED_PACKAGE=ON
cmake --build build --parallel "$jobs"
# The system tests mostly wait, on X servers, compositors and the program's own timers: twice as
# many run as the machine has cores.
tests=$((2 * jobs))
ctest --test-dir build --output-on-failure --parallel "$tests"
configure build-sanitize -DBUILD_TESTING=ON -DTADHKIR_SANITIZE=ON
cmake --build build-sanitize --parallel "$jobs"
ctest --test-dir build-sanitize --output-on-failure --parallel "$tests"
# The fuzz targets, with clang, each once over its corpus, so that what a search found and was
# mended stays mended: only the targets and the libraries they link are built.
CC=clang CXX=clang++ configure build-fuzz -DBUILD_TESTING=OFF -DTADHKIR_FUZZ=ON
cmake --build build-fuzz --parallel "$jobs" --target fuzz_targets
ctest --test-dir build-fuzz --output-on-failure --label-regex fuzz
