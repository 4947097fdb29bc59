#!/usr/bin/python3
"""Stands in on the session bus for a desktop that tells its version, as GNOME Shell and KWin
do, and says "ready" on standard output once it owns its name.
    fake_desktop.py gnome|kwin VERSION"""
import sys

from gi.repository import Gio, GLib

KINDS = {
    "gnome": ("org.gnome.Shell", "/org/gnome/Shell",
              '<node><interface name="org.gnome.Shell">'
              '<property name="ShellVersion" type="s" access="read"/></interface></node>'),
    "kwin": ("org.kde.KWin", "/KWin",
             '<node><interface name="org.kde.KWin"><method name="supportInformation">'
             '<arg type="s" direction="out"/></method></interface></node>'),
}


def main():
    kind, version = sys.argv[1], sys.argv[2]
    name, path, xml = KINDS[kind]
    interface = Gio.DBusNodeInfo.new_for_xml(xml).interfaces[0]

    def method(connection, sender, path_, interface_, method_, parameters, invocation):
        information = ("KWin Support Information:\n\nVersion\n=======\n"
                       f"KWin version: {version}\nQt Version: 6.8.2\n")
        invocation.return_value(GLib.Variant("(s)", (information,)))

    def get_property(connection, sender, path_, interface_, property_):
        return GLib.Variant("s", version)

    def on_bus(connection, name_):
        connection.register_object(path, interface, method, get_property, None)

    def on_name(connection, name_):
        print("ready", flush=True)

    def on_lost(connection, name_):
        sys.exit(1)

    Gio.bus_own_name(Gio.BusType.SESSION, name, Gio.BusNameOwnerFlags.NONE, on_bus, on_name,
                     on_lost)
    GLib.MainLoop().run()


if __name__ == "__main__":
    main()
