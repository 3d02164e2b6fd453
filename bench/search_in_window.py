#!/usr/bin/python3
"""A search in the real window, timed from the Enter that starts it to its
results on the screen.

    dbus-run-session -- /usr/bin/python3 bench/search_in_window.py SOLVANE HOME [QUERY] [RUNS]

HOME is a home folder with Bibles (solvane-import --out HOME/Bibles
engKJV2006eb). The program runs on an X server of its own, found through the
accessibility bus as the end-to-end test finds it. The first search of the
query is only looked at: the top of the Search page it leaves is what the
timed searches wait for. Before each timed search a search that finds
nothing empties the page; then the query is typed into the search dialog,
Enter is sent through the X test extension and the top of the page is read
back from the X server, with no process started in between, until it shows
the results. Prints each time and the median, in milliseconds.
"""

import ctypes
import os
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests",
                                "e2e"))

from desktop import Desktop  # noqa: E402
from waiting import check, wait_for  # noqa: E402

TITLE = "The Solvane Zedaz Idazo"
NOTHING = "qqqzzz"
TIMEOUT = 15
# Lines of the page read back: the first result and the start of the next.
TOP_HEIGHT = 60

Z_PIXMAP = 2
ALL_PLANES = ctypes.c_ulong(0xFFFFFFFF)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.POINTER(ctypes.c_char)),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int)]


class Screen:
    """The X server read and keyed directly, a millisecond or less a step."""

    def __init__(self, display_name):
        self.x11 = ctypes.CDLL("libX11.so.6")
        self.xtst = ctypes.CDLL("libXtst.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XDefaultRootWindow.restype = ctypes.c_ulong
        self.x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        self.x11.XGetImage.restype = ctypes.POINTER(XImage)
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                       ctypes.c_ulong, ctypes.c_int]
        self.x11.XKeysymToKeycode.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        self.x11.XFlush.argtypes = [ctypes.c_void_p]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        self.xtst.XTestFakeKeyEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                                ctypes.c_ulong]
        self.display = self.x11.XOpenDisplay(display_name.encode())
        check(self.display, f"cannot open the display {display_name}")
        self.root = self.x11.XDefaultRootWindow(self.display)

    def pixels(self, box):
        x, y, width, height = box
        image = self.x11.XGetImage(self.display, self.root, x, y, width, height, ALL_PLANES,
                                   Z_PIXMAP)
        check(image, "the X server gave no image")
        data = ctypes.string_at(image.contents.data, image.contents.bytes_per_line * height)
        self.x11.XFree(image.contents.data)
        self.x11.XFree(image)
        return data

    def press_enter(self):
        keycode = self.x11.XKeysymToKeycode(self.display, 0xFF0D)  # XK_Return
        self.xtst.XTestFakeKeyEvent(self.display, keycode, True, 0)
        self.xtst.XTestFakeKeyEvent(self.display, keycode, False, 0)
        self.x11.XFlush(self.display)


def start(desktop, program, home):
    from window import MainWindow

    environment = dict(os.environ, SOLVANE_HOME=home, LC_ALL="en_US.UTF-8",
                       QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("LANGUAGE", None)
    return MainWindow(desktop.start_program([program], environment), TITLE)


def open_dialog_with(window, query):
    """The search dialog open with `query` typed, Enter not yet pressed."""
    import pyatspi

    window.key("ctrl+f")
    dialog = window.find_window(pyatspi.ROLE_DIALOG, "Bible Search")
    edit = window.find_in(dialog, pyatspi.ROLE_TEXT)
    window.click(edit)
    window.key_only("ctrl+a")
    window.type_text(query)
    wait_for(f'"{query}" in the search box', lambda: window.text(edit) == query, TIMEOUT)


def search(window, query):
    open_dialog_with(window, query)
    window.key_only("Return")
    wait_for("the count of the search", lambda: window.find_label_ending("verses found"),
             TIMEOUT)


def top_of_page(window):
    import pyatspi

    page = window.find(pyatspi.ROLE_TEXT, "Search")
    box = page.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + 2, box.y + 2, box.width - 24, TOP_HEIGHT


def timed_search(window, screen, query, box, shown):
    search(window, NOTHING)
    wait_for("the empty Search page", lambda: screen.pixels(box) != shown, TIMEOUT)
    open_dialog_with(window, query)
    time.sleep(0.3)  # the dialog settled: nothing of its own paints during the run
    screen.press_enter()
    pressed = time.perf_counter()
    deadline = pressed + TIMEOUT
    while screen.pixels(box) != shown:
        check(time.perf_counter() < deadline, "the results did not show")
    return (time.perf_counter() - pressed) * 1000


def main(program, home, query, runs):
    with tempfile.TemporaryDirectory(prefix="solvane-search-time-") as folder:
        with Desktop(folder) as desktop:
            window = start(desktop, program, home)
            screen = Screen(desktop.display)
            search(window, query)
            time.sleep(0.5)
            box = top_of_page(window)
            shown = screen.pixels(box)
            times = [timed_search(window, screen, query, box, shown) for _ in range(runs)]
    print(" ".join(f"{t:.1f}" for t in times))
    print(f"median of {runs}: {statistics.median(times):.1f} ms from Enter to the results shown")


if __name__ == "__main__":
    arguments = sys.argv[1:]
    if len(arguments) < 2:
        sys.exit(__doc__)
    main(arguments[0], arguments[1], arguments[2] if len(arguments) > 2 else "love",
         int(arguments[3]) if len(arguments) > 3 else 10)
