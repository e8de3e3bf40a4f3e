#!/usr/bin/env bash
# Installs the Debian package that debian_package.sh built on this machine, and runs the package's
# own tests (debian/tests) with autopkgtest on this machine, as its testbed: the installed program
# starts in a real X server. Needs root, or sudo without a password; skipped otherwise.
#   installed_package.sh PACKAGE_DIR APPLICATION_ID
set -euo pipefail
package=$(realpath "$(ls "$1"/tadhkir_*.deb)")
source_package=$(realpath "$(ls "$1"/tadhkir_*.dsc)")
app_id=$2
source "$(dirname "$0")/x_session.sh"

as_root=()
if ((EUID != 0)); then
    sudo -n true 2>/dev/null || { echo "SKIP: installing a package needs root"; exit 77; }
    as_root=(sudo -n)
fi

dpkg-deb --info "$package" | grep -E '^ (Depends|Recommends):'
# Where only a Wayland display exists, the program needs Qt's Wayland plugin; X11 desktops do not.
dpkg-deb --field "$package" Recommends | grep -qw qt6-wayland || fail "the package does not recommend qt6-wayland"
! dpkg-deb --field "$package" Depends | grep -qw qt6-wayland || fail "the package depends on qt6-wayland"
# Other installations on this machine hold the package lock for a while: wait for it.
echo 'DPkg::Lock::Timeout "600";' >"$work/apt.conf"
export APT_CONFIG=$work/apt.conf
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive APT_CONFIG="$APT_CONFIG" apt-get install -y -qq "$package" \
    >"$work/apt.log" 2>&1 || fail "the package did not install: $(cat "$work/apt.log")"
step "package installed"

for file in /usr/bin/tadhkir /usr/share/man/man1/tadhkir.1.gz /usr/share/applications/$app_id.desktop \
    /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/256x256/apps/$app_id.png \
    /usr/share/doc/tadhkir/copyright; do
    [[ -f "$file" ]] || fail "$file is not installed"
done
man -l /usr/share/man/man1/tadhkir.1.gz | grep -qw "$app_id" || fail "the manual page does not name $app_id"
step "program, manual page, desktop entry, metadata, icon and copyright installed"

# The package's tests, on this machine as their testbed ("null"): autopkgtest installs what they
# depend on and runs them from the unpacked source package.
"${as_root[@]}" env APT_CONFIG="$APT_CONFIG" autopkgtest --output-dir "$work/autopkgtest" \
    "$package" "$source_package" -- null >"$work/autopkgtest.log" 2>&1 ||
    fail "autopkgtest failed the package's tests"
cat "$work/autopkgtest/summary"
step "the package's own tests pass under autopkgtest"
