"""A notification server that stands in for a desktop shell's on the session bus
(org.freedesktop.Notifications, Desktop Notifications 1.2), as a user would use it:

    notification_server.py TOKEN_FILE

It shows nothing; each notification is counted on a line "shown ID" of its output. On SIGUSR1 the
user chooses the latest notification: the server hands over the activation token in TOKEN_FILE
(ActivationToken), invokes the default action (ActionInvoked) and closes the notification
(NotificationClosed), in that order, as servers do."""

import signal
import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node><interface name="org.freedesktop.Notifications">
  <method name="GetCapabilities"><arg direction="out" type="as"/></method>
  <method name="Notify">
    <arg direction="in" type="s"/><arg direction="in" type="u"/><arg direction="in" type="s"/>
    <arg direction="in" type="s"/><arg direction="in" type="s"/><arg direction="in" type="as"/>
    <arg direction="in" type="a{sv}"/><arg direction="in" type="i"/>
    <arg direction="out" type="u"/>
  </method>
  <method name="CloseNotification"><arg direction="in" type="u"/></method>
  <method name="GetServerInformation">
    <arg direction="out" type="s"/><arg direction="out" type="s"/>
    <arg direction="out" type="s"/><arg direction="out" type="s"/>
  </method>
  <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
  <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
  <signal name="ActivationToken"><arg type="u"/><arg type="s"/></signal>
</interface></node>"""
PATH = "/org/freedesktop/Notifications"
NAME = "org.freedesktop.Notifications"
CLOSED_BY_USER, CLOSED_BY_CALL = 2, 3

shown = []  # the ids of the notifications open, oldest first
last_id = 0


def on_call(bus, sender, path, interface, method, parameters, invocation):
    global last_id
    if method == "GetCapabilities":
        invocation.return_value(GLib.Variant("(as)", (["actions", "body"],)))
    elif method == "GetServerInformation":
        invocation.return_value(GLib.Variant("(ssss)", ("stand-in", "tadhkir tests", "1", "1.2")))
    elif method == "Notify":
        replaces = parameters.unpack()[1]
        last_id = replaces or last_id + 1
        if last_id not in shown:
            shown.append(last_id)
        print(f"shown {last_id}", flush=True)
        invocation.return_value(GLib.Variant("(u)", (last_id,)))
    elif method == "CloseNotification":
        (id_,) = parameters.unpack()
        invocation.return_value(None)
        if id_ in shown:
            shown.remove(id_)
            bus.emit_signal(None, PATH, NAME, "NotificationClosed",
                            GLib.Variant("(uu)", (id_, CLOSED_BY_CALL)))


def choose(bus, token_file):
    if shown:
        id_ = shown.pop()
        with open(token_file, encoding="utf-8") as file:
            token = file.read().strip()
        bus.emit_signal(None, PATH, NAME, "ActivationToken", GLib.Variant("(us)", (id_, token)))
        bus.emit_signal(None, PATH, NAME, "ActionInvoked", GLib.Variant("(us)", (id_, "default")))
        bus.emit_signal(None, PATH, NAME, "NotificationClosed",
                        GLib.Variant("(uu)", (id_, CLOSED_BY_USER)))
        print(f"chosen {id_}", flush=True)
    return GLib.SOURCE_CONTINUE


def main():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    node = Gio.DBusNodeInfo.new_for_xml(INTERFACE)
    bus.register_object(PATH, node.interfaces[0], on_call)
    loop = GLib.MainLoop()
    Gio.bus_own_name_on_connection(bus, NAME, Gio.BusNameOwnerFlags.NONE, None,
                                   lambda *_: loop.quit())
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGUSR1, choose, bus, sys.argv[1])
    GLib.unix_signal_add(GLib.PRIORITY_DEFAULT, signal.SIGTERM, loop.quit)
    loop.run()


if __name__ == "__main__":
    main()
