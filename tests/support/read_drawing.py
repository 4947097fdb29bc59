#!/usr/bin/python3
"""Reads, as a screen reader does, the picture in the window titled "Altri dati": its name and its
description on two lines; nothing when there is none within 10 s."""
import time

from atspi_tree import Atspi, descendants, window_titled


def picture():
    frame = window_titled("Altri dati")
    if frame is None:
        return None
    return next((node for node in descendants(frame) if node.get_role() == Atspi.Role.IMAGE),
                None)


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
