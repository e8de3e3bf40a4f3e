#!/usr/bin/env bash
# Tries the README's two set-up commands as a new user would, on a Debian release with nothing
# installed: a minimal Debian made by debootstrap, from the mirror this machine's apt already uses,
# a fresh clone of this repository's main branch inside it, then
#   tools/setup.sh run    until the main window is seen on an X server outside the chroot, and
#   tools/setup.sh test   to its end,
# each with its time. Run as root on a Debian or Ubuntu machine; not part of CI (it takes a while).
#   tools/clean-chroot-check.sh RELEASE [FOLDER]    e.g. bookworm, trixie
# FOLDER (default /var/tmp/tadhkir-RELEASE) is made anew and removed at the end; KEEP=1 keeps it.
set -euo pipefail

release=${1:?usage: tools/clean-chroot-check.sh RELEASE [FOLDER]}
root=${2:-/var/tmp/tadhkir-$release}
repo=$(git -C "$(dirname "$0")/.." rev-parse --show-toplevel)
((EUID == 0)) || { echo "Run as root: debootstrap and chroot need it." >&2; exit 1; }
for tool in debootstrap Xvfb xdotool; do
    command -v "$tool" >/dev/null ||
        { echo "Needs $tool (apt-get install debootstrap xvfb xdotool)." >&2; exit 1; }
done
[[ -e "$root" ]] && { echo "$root is in the way; remove it first." >&2; exit 1; }

# The mirror of the machine's own release, as apt has it (not its security or updates suites).
mirror=$(apt-get indextargets --format '$(REPO_URI) $(CODENAME)' | awk '$2 !~ /-/ { print $1; exit }')
[[ -n "$mirror" ]] || { echo "apt names no mirror here; run apt-get update first." >&2; exit 1; }

mounts=()
x_pid=
x_lock=
# Ends every process that runs inside the chroot.
kill_inside() {
    local pid
    for pid in $(ls /proc | grep -E '^[0-9]+$'); do
        [[ "$(readlink "/proc/$pid/root" 2>/dev/null)" == "$root" ]] && kill -9 "$pid" 2>/dev/null
    done
    return 0
}
cleanup() {
    local status=$?
    [[ -n "$x_pid" ]] && kill "$x_pid" 2>/dev/null
    [[ -n "$x_lock" ]] && rm -f "$x_lock"
    # Whatever the commands left running inside goes before the folder does.
    kill_inside
    local i
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        umount -l "${mounts[i]}" 2>/dev/null || true
    done
    if [[ -z "${KEEP:-}" ]]; then
        rm -rf --one-file-system "$root"
    fi
    exit "$status"
}
trap cleanup EXIT
trap 'exit 143' TERM
trap 'exit 130' INT

seconds_since() { echo $((SECONDS - $1)); }

echo "== debootstrap $release from $mirror into $root"
start=$SECONDS
debootstrap --variant=minbase --include=git,ca-certificates "$release" "$root" "$mirror" \
    >"$root.debootstrap.log" 2>&1 || { tail -n 20 "$root.debootstrap.log" >&2; exit 1; }
rm -f "$root.debootstrap.log"
echo "   $(seconds_since "$start") s"

bind() { # bind SOURCE TARGET [mount options…]
    [[ -e "$2" ]] || mkdir -p "$2"
    mount "${@:3}" "$1" "$2"
    mounts+=("$2")
}
bind proc "$root/proc" -t proc
bind /dev "$root/dev" --rbind
bind shm "$root/dev/shm" -t tmpfs
bind /sys "$root/sys" --rbind
cp /etc/resolv.conf "$root/etc/resolv.conf"

# An X server outside, which the program started inside must reach through the shared socket. It
# must not reset as its last client leaves (each look for the window is one): while it resets it
# refuses connections, and a program started just then finds no display.
exec 3>"$root.display"
Xvfb -displayfd 3 -noreset -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
x_pid=$!
for _ in $(seq 100); do
    [[ -s "$root.display" ]] && break
    sleep 0.1
done
number=$(head -n1 "$root.display")
display=":$number"
rm -f "$root.display"
# The display's lock file, which -displayfd does not write: a compositor's XWayland on this machine
# (KWin's) removes the socket file of a display without one.
if (set -o noclobber && printf '%10d\n' "$x_pid" >"/tmp/.X$number-lock") 2>/dev/null; then
    x_lock=/tmp/.X$number-lock
fi
# Only that server's socket goes in: the X servers the tests start inside find the numbers in use
# by their abstract sockets, and leave the machine's own socket files alone.
mkdir -p -m 1777 "$root/tmp/.X11-unix"
: >"$root/tmp/.X11-unix/X$number"
bind "/tmp/.X11-unix/X$number" "$root/tmp/.X11-unix/X$number" --bind

git clone --quiet --branch main "$repo" "$root/root/tadhkir"
echo "== $(git -C "$root/root/tadhkir" log -1 --format='%h %s')"

inside() { # inside COMMAND…, as a new login of root in the fresh clone
    chroot "$root" env -i HOME=/root TERM="${TERM:-dumb}" LANG=C.UTF-8 \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        bash -c 'cd /root/tadhkir && "$@"' inside "$@"
}

echo "== tools/setup.sh run, until the main window shows on $display"
start=$SECONDS
inside env DISPLAY="$display" tools/setup.sh run >"$root/run.log" 2>&1 &
run_pid=$!
shown=
installed=
while kill -0 "$run_pid" 2>/dev/null; do
    # The build is configured once the packages are in: up to there the time is mostly apt's.
    [[ -z "$installed" && -f "$root/root/tadhkir/build/CMakeCache.txt" ]] &&
        installed=$(seconds_since "$start")
    if DISPLAY=$display xdotool search --onlyvisible --name 'تذكيرك بمواعيدك' >/dev/null 2>&1; then
        shown=$(seconds_since "$start")
        break
    fi
    sleep 0.5
done
if [[ -z "$shown" ]]; then
    tail -n 30 "$root/run.log" >&2
    echo "FAIL: run ended without showing the main window" >&2
    exit 1
fi
echo "   the main window showed after $shown s (packages in and build configured after ${installed:-?} s)"
kill_inside
wait "$run_pid" 2>/dev/null || true

echo "== tools/setup.sh test"
start=$SECONDS
status=0
inside tools/setup.sh test >"$root/test.log" 2>&1 || status=$?
echo "   $(seconds_since "$start") s, exit status $status"
grep -E 'tests passed|tests failed|^ *[0-9]+/[0-9]+ Test .*(Failed|Timeout|Not Run)' "$root/test.log" || true
if ((status != 0)); then
    tail -n 40 "$root/test.log" >&2
    cp "$root/test.log" "/var/tmp/tadhkir-$release-test.log"
    echo "The whole log: /var/tmp/tadhkir-$release-test.log" >&2
fi
exit "$status"
