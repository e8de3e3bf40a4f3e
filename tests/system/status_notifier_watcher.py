"""A stand-in for the desktop's StatusNotifierItem watcher (org.kde.StatusNotifierWatcher), with a
host registered, on the session bus: it prints the bus name of every item registered with it, one
a line, as it comes.

    status_notifier_watcher.py"""

import sys

from gi.repository import Gio, GLib

INTERFACE = """
<node>
  <interface name="org.kde.StatusNotifierWatcher">
    <method name="RegisterStatusNotifierItem"><arg name="service" type="s" direction="in"/></method>
    <method name="RegisterStatusNotifierHost"><arg name="service" type="s" direction="in"/></method>
    <property name="RegisteredStatusNotifierItems" type="as" access="read"/>
    <property name="IsStatusNotifierHostRegistered" type="b" access="read"/>
    <property name="ProtocolVersion" type="i" access="read"/>
    <signal name="StatusNotifierItemRegistered"><arg type="s"/></signal>
    <signal name="StatusNotifierItemUnregistered"><arg type="s"/></signal>
    <signal name="StatusNotifierHostRegistered"/>
  </interface>
</node>
"""
items = []


def method_call(connection, sender, path, interface, method, parameters, invocation):
    if method == "RegisterStatusNotifierItem":
        # An item names its bus name, or only its object path on the sender's connection.
        service = parameters.unpack()[0]
        if service.startswith("/"):
            service = sender
        items.append(service)
        print(service, flush=True)
        connection.emit_signal(None, path, interface, "StatusNotifierItemRegistered",
                               GLib.Variant("(s)", (service,)))
    invocation.return_value(None)


def get_property(connection, sender, path, interface, name):
    return {
        "RegisteredStatusNotifierItems": GLib.Variant("as", items),
        "IsStatusNotifierHostRegistered": GLib.Variant("b", True),
        "ProtocolVersion": GLib.Variant("i", 0),
    }[name]


def bus_acquired(connection, name):
    connection.register_object("/StatusNotifierWatcher",
                               Gio.DBusNodeInfo.new_for_xml(INTERFACE).interfaces[0],
                               method_call, get_property, None)


loop = GLib.MainLoop()
Gio.bus_own_name(Gio.BusType.SESSION, "org.kde.StatusNotifierWatcher",
                 Gio.BusNameOwnerFlags.NONE, bus_acquired, None,
                 lambda connection, name: (print("the name is taken", file=sys.stderr),
                                           loop.quit()))
loop.run()
sys.exit(1)
