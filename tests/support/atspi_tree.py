"""The accessibility bus as a screen reader walks it: the applications' windows and all they
hold."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402,F401


def descendants(node):
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield child
            yield from descendants(child)


def window_titled(title):
    """The first window of any application whose name is `title`; None when there is none."""
    desktop = Atspi.get_desktop(0)
    for i in range(desktop.get_child_count()):
        application = desktop.get_child_at_index(i)
        for j in range(application.get_child_count() if application else 0):
            frame = application.get_child_at_index(j)
            if frame is not None and frame.get_name() == title:
                return frame
    return None
