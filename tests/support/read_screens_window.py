#!/usr/bin/python3
"""Reads, as a screen reader does, the window titled "Schermi confrontati".
  read_screens_window.py table    each column's title, then each row's cells, a line each, the
                                  cells apart by tabs
  read_screens_window.py drawing  the picture's name and description, a line each
Nothing when there is none within 10 s."""
import sys
import time

from atspi_tree import Atspi, descendants, window_titled


def first(role):
    frame = window_titled("Schermi confrontati")
    if frame is None:
        return None
    return next((node for node in descendants(frame) if node.get_role() == role), None)


def table(node):
    columns = range(Atspi.Table.get_n_columns(node))
    print("\t".join(Atspi.Table.get_column_description(node, c) for c in columns))
    for row in range(Atspi.Table.get_n_rows(node)):
        print("\t".join(Atspi.Table.get_accessible_at(node, row, c).get_name() for c in columns))


def drawing(node):
    print(node.get_name())
    print(node.get_description())


def main():
    read, role = {"table": (table, Atspi.Role.TABLE),
                  "drawing": (drawing, Atspi.Role.IMAGE)}[sys.argv[1]]
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        node = first(role)
        if node is not None:
            read(node)
            return
        time.sleep(0.2)


if __name__ == "__main__":
    main()
