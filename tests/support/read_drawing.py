#!/usr/bin/python3
"""Reads, as a screen reader does, the picture in the window titled "Altri dati": its name and its
description on two lines; nothing when there is none within 10 s."""
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def picture():
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        for j in range(application.get_child_count() if application else 0):
            frame = application.get_child_at_index(j)
            if frame is not None and frame.get_name() == "Altri dati":
                for node in descendants(frame):
                    if node.get_role() == Atspi.Role.IMAGE:
                        return node
    return None


def main():
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        node = picture()
        if node is not None:
            print(node.get_name())
            print(node.get_description())
            return
        time.sleep(0.2)


if __name__ == "__main__":
    main()
