#!/usr/bin/python3
"""Checks the running program's window on a Wayland compositor from the two sides a user's
desktop sees: the client's protocol log (WAYLAND_DEBUG=client) and the accessibility bus.

    check_wayland_window.py LOG APP_ID PID

Presses the compute button through its accessible action and reads the results back. Prints
what it found, one line each, and each fault; exits 1 on any fault.
"""
import re
import sys
import time

from atspi_tree import Atspi, descendants, window_titled

TITLE = "Dimensioni zendaro"
BUTTON = "Calcola dimensioni zendaro"
# What the compute gives from the values the window starts with, under it_IT.
START_RESULTS = {
    "b [cm]": "34,54",
    "a [cm]": "19,42",
    "larghezza pixel [mm]": "0,25",
    "altezza pixel [mm]": "0,25",
    "b/a": "1,77865",
}
WAIT_S = 15
# Qt's own title bar is far taller than any frame line.
MIN_TITLE_BAR = 15

faults = []


def check(condition, fault):
    if not condition:
        faults.append(fault)
    return condition


def wait_for(find):
    deadline = time.monotonic() + WAIT_S
    while time.monotonic() < deadline:
        found = find()
        if found is not None:
            return found
        time.sleep(0.1)
    return None


def results(frame):
    """The result boxes' texts by the meaning they are described with."""
    found = {}
    for node in descendants(frame):
        node.clear_cache()
        if node.get_description() in START_RESULTS:
            found[node.get_description()] = node.get_name()
    return found


# libwayland names an object interface@id, from 1.22 interface#id.
def requests(log, name, interface=r"\w+"):
    return re.findall(rf"-> {interface}[@#]\d+\.{name}\((.*)\)", log)


def uses_egl(pid):
    """Whether an EGL driver is loaded: libEGL itself is only glvnd's small dispatcher."""
    with open(f"/proc/{pid}/maps") as maps:
        return "libEGL_" in maps.read()


def check_app_ids(log, app_id):
    """The desktop matches the window to its menu entry by its app id, and may grant the
    activation Qt asks for on show by its token's: each names the program, none another."""
    named = f'"{app_id}"'
    toplevel = requests(log, "set_app_id", "xdg_toplevel")
    check(toplevel and all(given == named for given in toplevel),
          f"the window's app id set as {toplevel}")
    token = requests(log, "set_app_id", "xdg_activation_token_v1")
    check(all(given == named for given in token), f"the activation's app id set as {token}")


def check_log(log, app_id, content_height, pid):
    toplevel = check("xdg_wm_base" in log and requests(log, "get_toplevel"), "no xdg toplevel")
    titles = requests(log, "set_title", "xdg_toplevel")
    check(titles == [f'"{TITLE}"'], f"title set as {titles}")
    check_app_ids(log, app_id)
    modes = re.findall(r"zxdg_toplevel_decoration_v1[@#]\d+\.configure\((\d)\)", log)
    geometries = requests(log, "set_window_geometry")
    check(geometries, "no window geometry set")
    if not (toplevel and geometries and content_height):
        return
    window_height = int(geometries[-1].split(", ")[3])
    drawn_bar = window_height - content_height
    if modes and modes[-1] == "2":
        print("title bar: the compositor's (server side)")
        check(drawn_bar == 0, f"Qt drew a {drawn_bar} px title bar under the compositor's")
        # Qt sets up EGL only to decide on a title bar of its own; the window draws without it.
        check(not uses_egl(pid), "EGL set up though the compositor draws the title bar")
    else:
        print(f"title bar: client side, Qt's own drawn {drawn_bar} px tall")
        check(drawn_bar >= MIN_TITLE_BAR, "client side, and Qt drew no title bar")


def main():
    log_path, app_id, pid = sys.argv[1:4]
    frame = wait_for(lambda: window_titled(TITLE))
    content_height = None
    if check(frame is not None, f'no window "{TITLE}" on the accessibility bus'):
        print(f"window: {frame.get_name()}")
        button = next((node for node in descendants(frame)
                       if node.get_role() == Atspi.Role.PUSH_BUTTON
                       and node.get_name() == BUTTON), None)
        if check(button is not None, f'no push button "{BUTTON}"'):
            button.do_action(0)
            shown = wait_for(lambda: results(frame) if results(frame) == START_RESULTS
                             else None) or results(frame)
            print("results: " + ", ".join(f"{k} {v}" for k, v in shown.items()))
            check(shown == START_RESULTS, f"the compute gave {shown}")
        # Read last, once a tiling compositor has long given the window its size.
        content_height = frame.get_size().y
    with open(log_path, errors="replace") as log:
        check_log(log.read(), app_id, content_height, pid)
    for fault in faults:
        print(f"FAULT: {fault}")
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
