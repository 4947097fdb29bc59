#!/usr/bin/python3
"""Prints the width, in pixels, that the program itself gives its window titled as the argument,
as the accessibility bus tells it; nothing when there is no such window."""
import sys

from atspi_tree import Atspi, window_titled


def main():
    frame = window_titled(sys.argv[1])
    if frame is not None:
        print(frame.get_extents(Atspi.CoordType.SCREEN).width)


if __name__ == "__main__":
    main()
