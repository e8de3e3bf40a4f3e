#!/usr/bin/env bash
# Installs the Debian package that debian_package.sh built on this machine and starts the
# installed program once in a real X server. Needs root, or sudo without a password; skipped
# otherwise.
#   installed_package.sh PACKAGE_DIR APPLICATION_ID
set -euo pipefail
package=$(realpath "$(ls "$1"/tadhkir_*.deb)")
app_id=$2
source "$(dirname "$0")/x_session.sh"

as_root=()
if ((EUID != 0)); then
    sudo -n true 2>/dev/null || { echo "SKIP: installing a package needs root"; exit 77; }
    as_root=(sudo -n)
fi

dpkg-deb --info "$package" | grep -E '^ (Depends|Recommends):'
# Where only a Wayland display exists, the program needs Qt's Wayland plugin.
dpkg-deb --field "$package" Depends | grep -qw qt6-wayland || fail "the package does not depend on qt6-wayland"
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$package" >"$work/apt.log" 2>&1 ||
    fail "the package did not install: $(cat "$work/apt.log")"
step "package installed"

for file in /usr/bin/tadhkir /usr/share/man/man1/tadhkir.1.gz /usr/share/applications/$app_id.desktop \
    /usr/share/metainfo/$app_id.metainfo.xml /usr/share/icons/hicolor/256x256/apps/$app_id.png \
    /usr/share/doc/tadhkir/copyright; do
    [[ -f "$file" ]] || fail "$file is not installed"
done
man -l /usr/share/man/man1/tadhkir.1.gz | grep -qw "$app_id" || fail "the manual page does not name $app_id"
step "program, manual page, desktop entry, metadata, icon and copyright installed"

start_x_server
/usr/bin/tadhkir >"$work/program.log" 2>&1 &
program_pid=$!
main=$(await_window "$main_title" 20) || fail "the installed program showed no window"
step "installed program started"
click "$main" 48 296
await_exit "$program_pid" 5 || fail "the installed program did not exit"
wait "$program_pid" || fail "the installed program exited with status $?"
step "installed program exited"
