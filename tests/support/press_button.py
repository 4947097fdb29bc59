#!/usr/bin/python3
"""Presses, as a screen reader does, the push button named BUTTON in the window titled TITLE,
through its accessible action, whichever window is active; exits 1 where there is none within
10 s.

    press_button.py TITLE BUTTON
"""
import sys
import time

from atspi_tree import Atspi, descendants, window_titled


def button(title, name):
    frame = window_titled(title)
    if frame is None:
        return None
    return next((node for node in descendants(frame)
                 if node.get_role() == Atspi.Role.PUSH_BUTTON and node.get_name() == name), None)


def main():
    title, name = sys.argv[1:3]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        found = button(title, name)
        if found is not None:
            found.do_action(0)
            return
        time.sleep(0.2)
    sys.exit(f'no push button "{name}" in "{title}"')


if __name__ == "__main__":
    main()
