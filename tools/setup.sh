#!/usr/bin/env bash
# Installs whatever Tadhkir needs that this Debian or Ubuntu machine lacks, builds it, and then
#   tools/setup.sh run    starts the program
#   tools/setup.sh test   runs every test, in a normal build and in a sanitizer build
set -euo pipefail
cd "$(dirname "$0")/.."

mode=${1:-run}
case "$mode" in
    run | test) ;;
    *) echo "usage: tools/setup.sh run|test" >&2; exit 2 ;;
esac

missing=()
while read -r package; do
    [[ -z "$package" || "$package" == \#* ]] && continue
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done < tools/packages.txt
if ((${#missing[@]})); then
    as_root=()
    ((EUID == 0)) || as_root=(sudo)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
build() { # build DIR [CMAKE OPTIONS…]
    local dir=$1
    shift
    cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$jobs"
}

if [[ "$mode" == run ]]; then
    build build
    exec build/tadhkir
fi
# Only here, on a machine given over to testing, is the package installed to be tried.
build build -DTADHKIR_TEST_INSTALLED_PACKAGE=ON
ctest --test-dir build --output-on-failure --parallel "$jobs"
build build-sanitize -DTADHKIR_SANITIZE=ON
ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs"
