#!/usr/bin/env bash
# A desktop that starts the program through the session bus (DBusActivatable): the bus finds the
# program's service file and starts it when org.freedesktop.Application.Activate is called on its
# name, and its main window appears.
#   bus_activation.sh PROGRAM SERVICE_FILE APPLICATION_ID
source "$(dirname "$0")/x_session.sh"
service_file=$2
application_id=$3
open_session "$1"

# The service file as built, pointing at the program under test instead of its installed path.
mkdir -p "$work/services"
grep -q "^Name=$application_id$" "$service_file" || fail "the service file names no $application_id"
sed "s|^Exec=.*|Exec=$program|" "$service_file" >"$work/services/$application_id.service"
cat >"$work/bus.conf" <<EOT
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>session</type>
  <listen>unix:dir=$work</listen>
  <limit name="service_start_timeout">${start_seconds}000</limit>
  <servicedir>$work/services</servicedir>
  <policy context="default">
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
    <allow own="*"/>
  </policy>
</busconfig>
EOT
start_session_bus --config-file="$work/bus.conf"

# The argument's type written out: gdbus learns it otherwise by asking the program, for 3 s
# only, and the program may take longer to start when the machine is busy; the bus and the call
# wait as long as a loaded machine may take to start it.
gdbus call --session --dest "$application_id" --object-path "/${application_id//.//}" \
    --timeout "$start_seconds" --method org.freedesktop.Application.Activate '@a{sv} {}' \
    >"$work/call.log" 2>&1 ||
    fail "the call did not start the program: $(cat "$work/call.log") $(cat "$work/bus.log")"
main=$(await_window "$main_title" "$start_seconds") || fail "the main window did not appear"
bus_name_held "$application_id" || fail "the started program does not hold $application_id"
step "activated through the bus, the program started and showed its main window"

click "$main" 48 296
released() { ! bus_name_held "$application_id"; }
await_success 5 released || fail "the program is still running after exit"
step "exit ended the program"
