#!/usr/bin/python3
"""Reads, as a screen reader does, the table in the window titled "Altri dati".
  read_table.py titles   each row's header, then each column's, a line each ("riga: …",
                         "colonna: …"), a line break within one written as \\n
  read_table.py focused  the name of each cell in the focused state, a line each
  read_table.py where R  where the first cell of the row read as R stands, then the window, then
                         the first column's title: "x y width height" each, in screen pixels
Nothing when there is no table within 10 s."""
import sys
import time

from atspi_tree import Atspi, descendants, window_titled


def table():
    frame = window_titled("Altri dati")
    if frame is None:
        return None
    return next((node for node in descendants(frame) if node.get_role() == Atspi.Role.TABLE),
                None)


def box(node):
    extents = node.get_extents(Atspi.CoordType.SCREEN)
    return f"{extents.x} {extents.y} {extents.width} {extents.height}"


def where(node):
    for row in range(Atspi.Table.get_n_rows(node)):
        if Atspi.Table.get_row_description(node, row) == sys.argv[2]:
            cell = Atspi.Table.get_accessible_at(node, row, 0)
            title = Atspi.Table.get_column_header(node, 0)
            print(" ".join([box(cell), box(window_titled("Altri dati")), box(title)]))
            return


def titles(node):
    for row in range(Atspi.Table.get_n_rows(node)):
        print("riga: " + Atspi.Table.get_row_description(node, row).replace("\n", "\\n"))
    for column in range(Atspi.Table.get_n_columns(node)):
        print("colonna: " + Atspi.Table.get_column_description(node, column).replace("\n", "\\n"))


def focused(node):
    for cell in descendants(node):
        if cell.get_state_set().contains(Atspi.StateType.FOCUSED):
            print(cell.get_name())


def main():
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        node = table()
        if node is not None:
            {"titles": titles, "focused": focused, "where": where}[sys.argv[1]](node)
            return
        time.sleep(0.2)


if __name__ == "__main__":
    main()
