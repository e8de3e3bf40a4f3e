#!/usr/bin/env bash
# The built packages as Debian expects them: lintian finds no error and no warning (its notes
# are shown), the binary comes with its debug symbols apart, and the package names the makers'
# page as the metadata does.
#   debian_package_checks.sh PACKAGE_DIR HOMEPAGE
set -euo pipefail
dir=$1
homepage=$2
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

changes=$(ls "$dir"/tadhkir_*.changes)
lintian -EvIL +pedantic --fail-on error,warning "$changes" || fail "lintian on $changes"
echo "PASS: lintian"

package=$(ls "$dir"/tadhkir_*.deb)
ls "$dir"/tadhkir-dbgsym_*.deb >/dev/null || fail "no -dbgsym package"
[[ "$(dpkg-deb --field "$package" Homepage)" == "$homepage" ]] ||
    fail "the package's homepage is $(dpkg-deb --field "$package" Homepage), not $homepage"
echo "PASS: debug symbols apart, homepage $homepage"
