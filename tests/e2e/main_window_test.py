#!/usr/bin/python3
"""The desktop program end to end: the real solvane on an X server of the
test's own, worked through its menus with the pointer and the keyboard as a
person works it, then judged by what it wrote when it closed.

    main_window_test.py SOLVANE CASE

Each case runs in a session bus of its own (dbus-run-session), in temporary
HOME, XDG_RUNTIME_DIR and SOLVANE_HOME folders. Exit status 0 passed, 1
failed, 77 skipped because a tool of the desktop is missing.
"""

import configparser
import importlib.util
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback

from desktop import AT_SPI_BUS_LAUNCHER, SCREEN, Desktop
from waiting import CaseFailed, check, wait_for

SKIP = 77
CASE_TIMEOUT = 240
INSIDE_SESSION = "SOLVANE_E2E_SESSION"

TITLE = "The Solvane Zedaz Idazo"
ENGLISH_MENUS = ["Tools", "Edit", "Bible", "Notes", "Help"]
RUSSIAN_MENUS = ["Сервис", "Правка", "Библия", "Блокнот", "Справка"]

# File, name, abbreviation. The Bible menu lists the modules by name, so
# the second item is the third file.
MODULES = [
    ("Kjv.txt", "King James Version", "KJV"),
    ("Web.txt", "World English Bible", "WEB"),
    ("Sparv.txt", "Reina Valera 1909", "RV1909"),
]
MENU_ORDER = sorted(name for _, name, _ in MODULES)
GOTO_ITEM = "Go to Reference..."
# What the reader keeps on verses, at the end of the Bible menu.
STUDY_ITEMS = ["Bookmark...", "Highlight", "Note"]

# A placement and a module of an earlier run, English chosen; the panel
# width is left to its default.
TOOLS_INI = ("[Application]\r\nLeft=40\r\nTop=30\r\nWidth=1000\r\nHeight=800\r\n"
             "FileName=Kjv.txt\r\nInterface=0\r\n")

# A window larger than any screen and a left panel wider than the screen.
HOSTILE_TOOLS_INI = ("[Application]\r\nWidth=99999999\r\nHeight=99999999\r\nSplitter=3000\r\n"
                     "FileName=Kjv.txt\r\nInterface=0\r\n")


def missing_tools():
    missing = [tool for tool in ("Xvfb", "xdotool", "xclip", "dbus-run-session")
               if not shutil.which(tool)]
    if not os.access(AT_SPI_BUS_LAUNCHER, os.X_OK):
        missing.append(AT_SPI_BUS_LAUNCHER)
    if importlib.util.find_spec("pyatspi") is None:
        missing.append("pyatspi (python3-pyatspi)")
    return missing


def write_home(folder, tools_ini=None):
    home = os.path.join(folder, "solvane")
    os.makedirs(os.path.join(home, "Bibles"))
    os.makedirs(os.path.join(home, "Titles"))
    for file, name, abbreviation in MODULES:
        with open(os.path.join(home, "Bibles", file), "w", encoding="utf-8", newline="") as out:
            out.write(f"#name\t{name}\r\n#abbreviation\t{abbreviation}\r\n"
                      "1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n")
    if tools_ini is not None:
        with open(os.path.join(home, "tools.ini"), "w", encoding="utf-8", newline="") as out:
            out.write(tools_ini)
    return home


def start_window(desktop, program, home, language, arguments=()):
    """Starts the program on `home` for a user of `language`, with
    `arguments` on its command line, and waits for its main window."""
    # The accessibility bindings reach for the desktop's bus when loaded.
    from window import MainWindow

    environment = dict(os.environ, SOLVANE_HOME=home, LC_ALL=language, QT_QPA_PLATFORM="xcb",
                       QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    environment.pop("LANGUAGE", None)
    return MainWindow(desktop.start_program([program, *arguments], environment), TITLE)


def read_ini(path):
    check(os.path.isfile(path), f"{os.path.basename(path)} was not written")
    parser = configparser.ConfigParser(interpolation=None, strict=False)
    with open(path, encoding="utf-8") as file:
        parser.read_file(file)
    return parser


def check_setting(settings, key, expected):
    value = settings.get(key)
    check(value == expected, f"the settings have {key}={value}, expected {expected}")


def close_with_exit_shortcut(window, timeout=60):
    window.key("alt+x")
    try:
        status = window.process.wait(timeout=timeout)
    except subprocess.TimeoutExpired:
        raise CaseFailed(f"the program did not end within {timeout} s of Alt+X") from None
    check(status == 0, f"the program ended with status {status}")


def write_whole_bible(home):
    """A module the size of a whole Bible: every book of both testaments,
    with texts that tell each verse from every other."""
    with open(os.path.join(home, "Bibles", "Kjv.txt"), "w", encoding="utf-8", newline="") as out:
        out.write("#name\tKing James Version\r\n#abbreviation\tKJV\r\n")
        for book in range(1, 67):
            for chapter in range(1, 21):
                for verse in range(1, 26):
                    out.write(f"{book}\t{chapter}\t{verse}\tBook {book} chapter {chapter} verse "
                              f"{verse}: and it came to pass in those days that they went up.\r\n")


def start_on_whole_bible(desktop, program, folder):
    """Starts an English session on a whole Bible and waits for Genesis 1 on
    the Bible page; gives the window and that page."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    write_whole_bible(home)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page",
             lambda: window.text(page).startswith(" 1 Book 1 chapter 1 verse 1:"), STEP_TIMEOUT)
    return window, page


def reading_a_chapter(desktop, program, folder):
    from window import STEP_TIMEOUT

    window, page = start_on_whole_bible(desktop, program, folder)
    check(window.frame.name == "Genesis 1 - King James Version - " + TITLE,
          f'the window is captioned "{window.frame.name}"')

    window.click(window.list_item("Books", "Exodus"))
    window.click(window.list_item("Chapters", "3"))
    expected = " 1 Book 2 chapter 3 verse 1:"
    try:
        wait_for("Exodus 3 on the Bible page", lambda: window.text(page).startswith(expected),
                 STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; the page begins {window.text(page)[:40]!r}") from None
    lines = window.text(page).split("\n")
    check(len(lines) == 25 and lines[24].startswith(" 25 Book 2 chapter 3 verse 25:"),
          f"the page shows {len(lines)} lines, the last {lines[-1][:40]!r}")
    close_with_exit_shortcut(window)


def wait_for_place(window, page, place, begins):
    """The place named in the title and the heading above the page, and the
    page showing it."""
    import pyatspi
    from window import STEP_TIMEOUT

    title = f"{place} - King James Version - {TITLE}"
    try:
        wait_for(f"{place} on the Bible page", lambda: window.text(page).startswith(begins)
                 and window.frame.name == title, STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f'{failure}; the window is captioned "{window.frame.name}", the page '
                         f"begins {window.text(page)[:40]!r}") from None
    window.find(pyatspi.ROLE_LABEL, place)


def going_back_and_forward(desktop, program, folder):
    import pyatspi

    home = write_home(folder, TOOLS_INI)
    write_whole_bible(home)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for_place(window, page, "Genesis 1", " 1 Book 1 chapter 1 verse 1:")
    window.click(window.list_item("Books", "Exodus"))
    window.click(window.list_item("Chapters", "3"))
    wait_for_place(window, page, "Exodus 3", " 1 Book 2 chapter 3 verse 1:")
    window.key("alt+Left")
    wait_for_place(window, page, "Exodus 1", " 1 Book 2 chapter 1 verse 1:")
    window.key_only("alt+Left")
    wait_for_place(window, page, "Genesis 1", " 1 Book 1 chapter 1 verse 1:")
    window.click(window.find(pyatspi.ROLE_PUSH_BUTTON, "Forward (Alt+Right)"))
    wait_for_place(window, page, "Exodus 1", " 1 Book 2 chapter 1 verse 1:")
    close_with_exit_shortcut(window)


def searching_and_opening_a_result(desktop, program, folder):
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    write_whole_bible(home)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.key("ctrl+f")
    dialog = window.find_window(pyatspi.ROLE_DIALOG, "Bible Search")
    window.click(window.find_in(dialog, pyatspi.ROLE_TEXT))
    window.type_text("chapter 20 verse 25:")
    window.key_only("Return")
    count = wait_for("the count on the status bar",
                     lambda: window.find_label_ending("verses found"), STEP_TIMEOUT)
    # Verse 25 of every chapter 20, and of every chapter of Proverbs (book 20).
    check(count.name == " 85 verses found", f'the status bar reads "{count.name}"')
    results = window.find(pyatspi.ROLE_TEXT, "Search")
    lines = window.text(results).split("\n")
    check(lines[0].startswith("Genesis 20:25 Book 1 chapter 20 verse 25:"),
          f"the Search page begins {lines[0][:50]!r}")

    entry = window.text(results).index("Deuteronomy 20:25")
    window.click_text(results, entry + 3)
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Deuteronomy 20 on the Bible page",
             lambda: window.text(page).startswith(" 1 Book 5 chapter 20 verse 1:"), STEP_TIMEOUT)
    close_with_exit_shortcut(window)


def start_and_go_to(desktop, program, home, reference):
    """Starts an English session on `home`, waits for Genesis 1 on the Bible
    page, and goes to `reference` with Ctrl+L, typed, and Enter; gives the
    window and the Bible page."""
    import pyatspi
    from window import STEP_TIMEOUT

    window = start_window(desktop, program, home, "en_US.UTF-8")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page",
             lambda: window.text(page).startswith(" 1 In the beginning"), STEP_TIMEOUT)
    window.key("ctrl+l")
    time.sleep(0.5)  # the box takes the keys once it shows
    window.type_text(reference)
    window.key_only("Return")
    return window, page


def going_to_a_reference(desktop, program, folder):
    """Ctrl+L, a reference typed as people type it, and Enter: the chapter
    opens with the verse selected, and the Compare page compares that verse."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    with open(os.path.join(home, "Bibles", "Kjv.txt"), "w", encoding="utf-8", newline="") as out:
        out.write("#name\tKing James Version\r\n#abbreviation\tKJV\r\n")
        out.write("1\t1\t1\tIn the beginning God created the heaven and the earth.\r\n")
        for chapter in (22, 23, 24):
            for verse in range(1, 7):
                out.write(f"19\t{chapter}\t{verse}\tPsalm {chapter} verse {verse}.\r\n")
    window, page = start_and_go_to(desktop, program, home, "Ps 23:4")
    try:
        wait_for("Psalm 23 on the Bible page",
                 lambda: window.text(page).startswith(" 1 Psalm 23 verse 1."), STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; the page begins {window.text(page)[:40]!r}") from None
    lines = window.text(page).split("\n")
    line_of_verse_4 = sum(len(line) + 1 for line in lines[:3])
    selection = wait_for("a selection on the Bible page",
                         lambda: page.queryText().getNSelections() > 0 and
                         page.queryText().getSelection(0), STEP_TIMEOUT)
    check(tuple(selection) == (line_of_verse_4, line_of_verse_4 + 1),
          f"the page selects {tuple(selection)}, the line of verse 4 starts at {line_of_verse_4}")
    window.click(window.find(pyatspi.ROLE_PAGE_TAB, "Compare"))
    compare = window.find(pyatspi.ROLE_TEXT, "Compare")
    wait_for("Psalms 23:4 on the Compare page",
             lambda: window.text(compare).startswith("Psalms 23:4"), STEP_TIMEOUT)
    close_with_exit_shortcut(window)


def comparing_a_verse(desktop, program, folder):
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.click(window.find(pyatspi.ROLE_PUSH_BUTTON, "Compare Options"))
    dialog = window.find_window(pyatspi.ROLE_DIALOG, "Compare Options")
    items = [child for child in pyatspi.findAllDescendants(
        dialog, lambda a: a.getRole() == pyatspi.ROLE_LIST_ITEM)]
    names = [item.name for item in items]
    check(names == MENU_ORDER, f"the dialog lists {names}, expected {MENU_ORDER}")
    for item in (items[0], items[2]):
        window.click_check_box(item)
        wait_for(f'"{item.name}" to be checked',
                 lambda item=item: item.getState().contains(pyatspi.STATE_CHECKED), STEP_TIMEOUT)
    window.click(window.find_in(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    page = window.find(pyatspi.ROLE_TEXT, "Compare")
    expected = ("Genesis 1:1\n\nKing James Version\nIn the beginning God created the heaven and "
                "the earth.\n\nWorld English Bible\nIn the beginning God created the heaven "
                "and the earth.\n")
    try:
        wait_for("the verse compared on the Compare page", lambda: window.text(page) == expected,
                 STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; the page reads {window.text(page)!r}") from None
    close_with_exit_shortcut(window)
    units = read_ini(os.path.join(home, "units.ini"))
    marks = {section: units[section].get("Compare") for section in units.sections()}
    check(marks == {"Kjv.txt": "1", "Sparv.txt": "0", "Web.txt": "1"},
          f"units.ini keeps the marks {marks}")


def press_and_hear_caret(window, text_name, key, offset, what):
    """Presses `key` and waits until a screen reader hears the caret of the
    text named `text_name` move to `offset`."""
    import pyatspi
    from gi.repository import GLib
    from window import STEP_TIMEOUT

    carets = []

    def heard(event):
        if event.source.getRole() == pyatspi.ROLE_TEXT and event.source.name == text_name:
            carets.append(event.detail1)

    def caret_heard():
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return offset in carets

    pyatspi.Registry.registerEventListener(heard, "object:text-caret-moved")
    try:
        window.key_only(key)
        try:
            wait_for(f"the caret to be heard moving to {what}", caret_heard, STEP_TIMEOUT)
        except CaseFailed as failure:
            raise CaseFailed(f"{failure}; heard {carets}, {what} at {offset}") from None
    finally:
        pyatspi.Registry.deregisterEventListener(heard, "object:text-caret-moved")


def write_john_3(home):
    """John 3 in the three modules, each verse's text naming its module, and
    the other two marked for Compare; the whole chapter chosen last run."""
    for file, _, abbreviation in MODULES:
        with open(os.path.join(home, "Bibles", file), "a", encoding="utf-8", newline="") as out:
            for verse in range(1, 37):
                out.write(f"43\t3\t{verse}\t{abbreviation} John 3 verse {verse}.\r\n")
    with open(os.path.join(home, "units.ini"), "w", encoding="utf-8", newline="") as out:
        out.write("[Web.txt]\r\nCompare=1\r\n[Sparv.txt]\r\nCompare=1\r\n")


def comparing_a_whole_chapter(desktop, program, folder):
    """Whole chapter on the Compare tab shows John 3 in three columns under
    the modules' names; a click in a column chooses a verse and Down moves
    it in all three: a screen reader hears the caret go to the next row."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    write_john_3(home)
    window, page = start_and_go_to(desktop, program, home, "John 3:16")
    wait_for("John 3 on the Bible page",
             lambda: window.text(page).startswith(" 1 KJV John 3 verse 1."), STEP_TIMEOUT)
    window.click(window.find(pyatspi.ROLE_PAGE_TAB, "Compare"))
    window.click(window.find(pyatspi.ROLE_CHECK_BOX, "Compare the whole chapter"))
    view = window.find(pyatspi.ROLE_TEXT, "The chapter side by side")
    wanted = [name for _, name, _ in MODULES] + [
        f"16 {abbreviation} John 3 verse 16." for _, _, abbreviation in MODULES]
    try:
        wait_for("John 3 in three columns",
                 lambda: all(text in window.text(view) for text in wanted), STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; the view reads {window.text(view)[:200]!r}") from None
    shown = window.text(view)
    # The current module first, then the marked ones in shelf order.
    names = [shown.index(name) for name in MENU_ORDER]
    check(MENU_ORDER[0] == "King James Version" and names == sorted(names),
          f"the names {MENU_ORDER} stand at {names}")
    window.click_text(view, shown.index("16 WEB John 3 verse 16.") + 4)
    press_and_hear_caret(window, view.name, "Down", shown.index(" 17 KJV John 3 verse 17."),
                         "the row of verse 17")
    close_with_exit_shortcut(window)
    check_setting(read_ini(os.path.join(home, "tools.ini"))["Application"], "ParallelView", "1")


def changing_the_bible_options(desktop, program, folder):
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page", lambda: window.text(page).startswith(" 1 In the"),
             STEP_TIMEOUT)
    left = window.character_box(page, 0)[0]

    window.click(window.item(window.open_menu("Tools"), "Bible Options"))
    dialog = window.find_window(pyatspi.ROLE_DIALOG, "Bible options")
    window.click(window.find_in(dialog, pyatspi.ROLE_CHECK_BOX, "Right-to-left language"))
    window.click(window.find_in(dialog, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    # The verse is short, so right-aligned it starts far to the right.
    wait_for("the verse right-aligned on the Bible page",
             lambda: window.character_box(page, 0)[0] > left + 200, STEP_TIMEOUT)

    close_with_exit_shortcut(window)
    settings = read_ini(os.path.join(home, "units.ini"))["Kjv.txt"]
    check_setting(settings, "RightToLeft", "1")
    check_setting(settings, "DefaultFont", "1")


def starting_with_hostile_settings(desktop, program, folder):
    """The window of a tools.ini that asks for more than the screen fits the
    screen (there is no window manager, so no frame: the window is the
    screen), the chapter shows on it, Alt+X ends the program at once, and
    the file keeps the values that were in force."""
    import pyatspi
    from window import STEP_TIMEOUT

    width, height = (int(number) for number in SCREEN.split("x")[:2])
    home = write_home(folder, HOSTILE_TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    box = window.frame.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    check((box.x, box.y, box.width, box.height) == (0, 0, width, height),
          f"the window is {box.width} x {box.height} at {box.x},{box.y} "
          f"on a screen of {width} x {height}")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page", lambda: window.text(page).startswith(" 1 In the"),
             STEP_TIMEOUT)
    for offset in (0, len(window.text(page)) - 1):
        x, y, w, h = window.character_box(page, offset)
        check(0 <= x and x + w <= width and 0 <= y and y + h <= height,
              f"character {offset} of the Bible page is at {x},{y} ({w} x {h}), off the screen")
    close_with_exit_shortcut(window, timeout=10)
    settings = read_ini(os.path.join(home, "tools.ini"))["Application"]
    for key, expected in [("Left", "0"), ("Top", "0"), ("Width", str(width)),
                          ("Height", str(height)), ("Splitter", "499")]:
        check_setting(settings, key, expected)


def write_rtf(path, body):
    with open(path, "w", encoding="ascii", newline="") as out:
        out.write("{\\rtf1\\ansi{\\fonttbl{\\f0 DejaVu Sans;}}\\f0\\fs24 " + body + "}")


def find_message(window, words):
    """The text of the program's message box that holds `words`, once it shows."""
    import pyatspi
    from window import STEP_TIMEOUT

    def message():
        for application in pyatspi.Registry.getDesktop(0):
            if application is None or application.get_process_id() != window.process.pid:
                continue
            label = pyatspi.findDescendant(
                application, lambda a: a.getRole() == pyatspi.ROLE_LABEL and words in a.name)
            if label is not None:
                return label.name
        return None
    return wait_for(f'a message saying "{words}"', message, STEP_TIMEOUT)


def opening_hostile_files(desktop, program, folder):
    """A verse of one 150,000-letter word and notes of 40,000 changes of
    format in one word, each of which held the window for seconds, show at
    start and the program ends at once on Alt+X; notes too large for a page
    are refused with a message that names their file, and the window goes
    on."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    with open(os.path.join(home, "Bibles", "Kjv.txt"), "w", encoding="utf-8", newline="") as out:
        out.write("#name\tKing James Version\r\n1\t1\t1\t" + "a" * 150_000 + "\r\n")
    notes = os.path.join(folder, "runs.rtf")
    write_rtf(notes, "\\b a\\b0 \\i b\\i0 " * 20_000)
    started = time.monotonic()
    window = start_window(desktop, program, home, "en_US.UTF-8", [notes])
    bible = window.find(pyatspi.ROLE_TEXT, "Bible")
    page = window.find(pyatspi.ROLE_TEXT, "Notes")
    wait_for("the long verse and the notes",
             lambda: len(window.text(bible)) == 150_003 and len(window.text(page)) == 40_000,
             STEP_TIMEOUT)
    close_with_exit_shortcut(window, timeout=10)
    took = time.monotonic() - started
    check(took < 10, f"from start to the end on Alt+X took {took:.1f} s")

    many = os.path.join(folder, "many.rtf")
    write_rtf(many, "a\\par " * 300_001)
    window = start_window(desktop, program, home, "en_US.UTF-8", [many])
    text = find_message(window, "cannot be shown")
    expected = f"{many} cannot be shown: it has 300,001 paragraphs, and a page shows at most 300,000."
    check(text == expected, f"the message reads {text!r}, expected {expected!r}")
    window.key_only("Return")
    # A click elsewhere than the last: the pointer stands on the status bar.
    # The notes were to show, and their page is in front.
    window.click(window.find(pyatspi.ROLE_TEXT, "Notes"))
    close_with_exit_shortcut(window, timeout=10)


def english_session_switches_to_russian(desktop, program, folder):
    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.wait_for_menu_titles(ENGLISH_MENUS)

    bible = window.open_menu("Bible")
    items = window.items(bible)
    captions = [window.caption(item) for item in items]
    expected = MENU_ORDER + [GOTO_ITEM] + STUDY_ITEMS
    check(captions == expected, f"the Bible menu reads {captions}, expected {expected}")
    window.click(items[1])
    window.wait_until_checked(items[1])

    interface = window.open_submenu(window.item(window.open_menu("Tools"), "Interface"))
    window.click(window.item(interface, "Russian"))
    window.wait_for_menu_titles(RUSSIAN_MENUS)

    close_with_exit_shortcut(window)
    settings = read_ini(os.path.join(home, "tools.ini"))["Application"]
    for key, expected in [("FileName", "Sparv.txt"), ("Interface", "1"), ("Splitter", "230"),
                          ("State", "Normal"), ("Left", "40"), ("Top", "30"), ("Width", "1000"),
                          ("Height", "800")]:
        check_setting(settings, key, expected)
    sections = sorted(read_ini(os.path.join(home, "units.ini")).sections())
    expected = sorted(file for file, _, _ in MODULES)
    check(sections == expected, f"units.ini has the sections {sections}, expected {expected}")


def announced_texts(window):
    """Every control of the window as a screen reader announces it: its place in
    the tree, role, name and description, the menus' items included. The status
    bar is left out: it reports the last hint the pointer passed over."""
    import pyatspi

    texts = {}

    def walk(accessible, path):
        for index in range(accessible.childCount):
            child = accessible.getChildAtIndex(index)
            if child is None or child.getRole() == pyatspi.ROLE_STATUS_BAR:
                continue
            place = path + (index,)
            texts[place] = (child.getRoleName(), child.name, child.description)
            walk(child, place)

    walk(window.frame, ())
    return texts


def switch_interface(window, tools, interface, language, titles):
    menu = window.open_submenu(window.item(window.open_menu(tools), interface))
    window.click(window.item(menu, language))
    window.wait_for_menu_titles(titles)


def switching_the_language_there_and_back(desktop, program, folder):
    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.wait_for_menu_titles(ENGLISH_MENUS)
    english = announced_texts(window)

    switch_interface(window, "Tools", "Interface", "Russian", RUSSIAN_MENUS)
    russian = announced_texts(window)
    for role, name in [("push button", "Создать"), ("page tab", "Блокнот"),
                       ("radio button", "Все"), ("list", "Книги")]:
        check((role, name) in {(r, n) for r, n, _ in russian.values()},
              f'no {role} reads "{name}" in Russian')

    switch_interface(window, "Сервис", "Интерфейс", "English", ENGLISH_MENUS)
    back = announced_texts(window)
    changed = [f"{english.get(place)} -> {back.get(place)}"
               for place in sorted(set(english) | set(back)) if english.get(place) != back.get(place)]
    check(not changed, "back in English, these texts differ from the start: " + "; ".join(changed))
    close_with_exit_shortcut(window)


def nameless_controls(accessible):
    """Every control in `accessible` that takes the keyboard focus but has no
    name a screen reader could announce, as its role and place in the tree."""
    import pyatspi

    nameless = []

    def walk(parent, path):
        for index in range(parent.childCount):
            child = parent.getChildAtIndex(index)
            if child is None:
                continue
            place = path + (index,)
            if child.getState().contains(pyatspi.STATE_FOCUSABLE) and not child.name.strip():
                nameless.append(f"{child.getRoleName()} at {place} in {parent.getRoleName()} "
                                f'"{parent.name}"')
            walk(child, place)

    walk(accessible, ())
    return nameless


# Each dialog as its language titles it, and how a person opens it. The
# pointer stands on the status bar where the last window closed, so the
# first dialog is opened with a click elsewhere.
DIALOGS = {
    "en_US.UTF-8": [("Compare Options", None, "Compare Options"),
                    ("Bible options", None, "Bible Options"),
                    ("About", ("Help", "About..."), None),
                    ("Bible Search", "ctrl+f", None)],
    "ru_RU.UTF-8": [("Сравнение", None, "Сравнение"),
                    ("Настройки", None, "Настройки"),
                    ("О программе", ("Справка", "О программе"), None),
                    ("Поиск по Библии", "ctrl+f", None)],
}


def open_dialog(window, title, keys, button):
    import pyatspi

    if isinstance(keys, tuple):
        window.click(window.item(window.open_menu(keys[0]), keys[1]))
    elif keys:
        window.key(keys)
    else:
        window.click(window.find(pyatspi.ROLE_PUSH_BUTTON, button))
    return window.find_window(pyatspi.ROLE_DIALOG, title)


def every_control_named(desktop, program, folder):
    """In either language, every control of the main window and of each
    dialog that the keyboard can reach tells a screen reader what it is."""
    import pyatspi
    from window import STEP_TIMEOUT

    for language, dialogs in DIALOGS.items():
        russian = language.startswith("ru")
        tools_ini = TOOLS_INI.replace("Interface=0", "Interface=1") if russian else TOOLS_INI
        home = write_home(os.path.join(folder, language), tools_ini)
        window = start_window(desktop, program, home, language)
        window.wait_for_menu_titles(RUSSIAN_MENUS if russian else ENGLISH_MENUS)
        nameless = [f"main window: {place}" for place in nameless_controls(window.frame)]
        for title, keys, button in dialogs:
            dialog = open_dialog(window, title, keys, button)
            nameless += [f"{title}: {place}" for place in nameless_controls(dialog)]
            window.key_only("Escape")
            wait_for(f'"{title}" to close',
                     lambda dialog=dialog: not dialog.getState().contains(pyatspi.STATE_SHOWING),
                     STEP_TIMEOUT)
        check(not nameless, f"{language}: controls without a name: " + "; ".join(nameless))
        close_from_notes(window, window.find_in(window.frame, pyatspi.ROLE_PAGE_TAB_LIST))


def russian_user_starts_in_russian(desktop, program, folder):
    home = write_home(folder)
    window = start_window(desktop, program, home, "ru_RU.UTF-8")
    window.wait_for_menu_titles(RUSSIAN_MENUS)
    close_with_exit_shortcut(window)
    check_setting(read_ini(os.path.join(home, "tools.ini"))["Application"], "Interface", "1")


def choosing_the_dark_theme(desktop, program, folder):
    """Tools, Theme, Dark: the choice is checked at once and kept in tools.ini,
    and the next start opens with it checked."""
    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.wait_for_menu_titles(ENGLISH_MENUS)
    theme = window.open_submenu(window.item(window.open_menu("Tools"), "Theme"))
    dark = window.item(theme, "Dark")
    window.click(dark)
    window.wait_until_checked(dark)
    close_with_exit_shortcut(window)
    check_setting(read_ini(os.path.join(home, "tools.ini"))["Application"], "Theme", "Dark")

    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.wait_for_menu_titles(ENGLISH_MENUS)
    theme = window.open_submenu(window.item(window.open_menu("Tools"), "Theme"))
    window.wait_until_checked(window.item(theme, "Dark"))
    close_with_exit_shortcut(window)


def close_from_notes(window, notes):
    """Alt+X after a click on the notes: the pointer may still stand where
    the last shortcut clicked the status bar, and the same click again would
    wait for a move that never comes."""
    window.click(notes)
    close_with_exit_shortcut(window)


def writing_notes(desktop, program, folder):
    """Notes typed, one word bold with Ctrl+B, saved through the real save
    dialog, and back with their formats when the program starts again with
    their file on its command line."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.click(window.find(pyatspi.ROLE_PAGE_TAB, "Notes"))
    notes = window.find(pyatspi.ROLE_TEXT, "Notes")
    window.click(notes)
    window.type_text("Grace ")
    window.key_only("ctrl+b")
    window.type_text("alone")
    wait_for("the typed notes", lambda: window.text(notes) == "Grace alone", STEP_TIMEOUT)
    window.key("ctrl+s")
    window.find_window(pyatspi.ROLE_DIALOG, "Save As")
    path = os.path.join(folder, "sermon")
    # The file name box has the focus when the dialog opens.
    window.type_text(path)
    window.key_only("Return")
    saved = path + ".rtf"
    wait_for("the notes saved as sermon.rtf", lambda: os.path.isfile(saved), STEP_TIMEOUT)
    close_from_notes(window, notes)

    window = start_window(desktop, program, home, "en_US.UTF-8", [saved])
    notes = window.find(pyatspi.ROLE_TEXT, "Notes")
    try:
        wait_for("the saved notes on the Notes page",
                 lambda: window.text(notes) == "Grace alone", STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; the page reads {window.text(notes)!r}") from None
    bold = [window.is_bold(notes, offset) for offset in (0, 8)]
    check(bold == [False, True], f"Grace and alone are bold: {bold}, expected [False, True]")
    close_from_notes(window, notes)


# What X itself offers of any selection, whatever its owner put there.
X_BOOKKEEPING_TARGETS = {"TARGETS", "MULTIPLE", "TIMESTAMP", "SAVE_TARGETS"}


def clipboard(target):
    return subprocess.run(["xclip", "-selection", "clipboard", "-t", target, "-o"],
                          capture_output=True, timeout=30).stdout


def clipboard_targets_once_rtf():
    """The targets of the clipboard once they include RTF, else None."""
    targets = clipboard("TARGETS").decode().split()
    return targets if "text/rtf" in targets else None


def copying_a_verse(desktop, program, folder):
    from window import STEP_TIMEOUT

    window, page = start_on_whole_bible(desktop, program, folder)
    verse2 = window.text(page).index(" 2 Book 1 chapter 1 verse 2:")
    window.click_text(page, verse2 + 12)
    window.click(window.item(window.open_menu("Edit"), "Copy Special"))
    targets = wait_for("RTF on the clipboard", clipboard_targets_once_rtf, STEP_TIMEOUT)
    offered = set(targets) - X_BOOKKEEPING_TARGETS
    check(offered == {"text/rtf"}, f"the clipboard offers {sorted(offered)}")
    document = clipboard("text/rtf")
    body = (b"\\f1\\cf3 Genesis 1:2 \r\n\\cf1 Book 1 chapter 1 verse 2: and it came to pass in "
            b"those days that they went up.\\i0\\par\r\n}\r\n")
    check(document.startswith(b"{\\rtf1\\ansi") and document.endswith(body),
          f"the clipboard holds {document!r}")
    close_with_exit_shortcut(window)


def moving_the_verse_with_the_keys(desktop, program, folder):
    """Down on the Bible page makes the next verse the active one: a screen
    reader hears the caret move to it and reads its text there, and the
    Compare tab shows that verse."""
    import pyatspi
    from window import STEP_TIMEOUT

    window, page = start_on_whole_bible(desktop, program, folder)
    verse2 = window.text(page).index(" 2 Book 1 chapter 1 verse 2:")
    window.click_text(page, 12)
    press_and_hear_caret(window, "Bible", "Down", verse2, "verse 2")
    text = page.queryText()
    check(text.caretOffset == verse2, f"the caret is at {text.caretOffset}, verse 2 at {verse2}")
    line = text.getTextAtOffset(text.caretOffset, pyatspi.TEXT_BOUNDARY_LINE_START)[0]
    check(line.startswith(" 2 Book 1 chapter 1 verse 2:"), f"the caret's line reads {line!r}")

    window.click(window.find(pyatspi.ROLE_PAGE_TAB, "Compare"))
    compare = window.find(pyatspi.ROLE_TEXT, "Compare")
    try:
        wait_for("verse 2 on the Compare page",
                 lambda: window.text(compare).startswith("Genesis 1:2\n"), STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; the page reads {window.text(compare)!r}") from None
    close_with_exit_shortcut(window)


def zooming_the_pages(desktop, program, folder):
    """Ctrl+= twice shows the Bible page's letters a quarter taller, and the
    level is what tools.ini keeps."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page", lambda: window.text(page).startswith(" 1 In the"),
             STEP_TIMEOUT)
    letter = window.text(page).index("beginning")
    height = window.character_box(page, letter)[3]
    window.click_text(page, letter)
    window.key_only("ctrl+equal")
    window.key_only("ctrl+equal")
    try:
        wait_for("the letters a quarter taller",
                 lambda: window.character_box(page, letter)[3] >= height * 1.2, STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; they are {window.character_box(page, letter)[3]} pixels "
                         f"tall, {height} before") from None
    close_with_exit_shortcut(window)
    check_setting(read_ini(os.path.join(home, "tools.ini"))["Application"], "Zoom", "125")


def zooming_the_notes(desktop, program, folder):
    """Ctrl with the wheel over the notes shows their letters larger, and the
    size box still shows the size they are written in. The letters' width
    is read from where they stand: the boxes Qt reports measure a letter in
    its font as written, not as shown."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    path = os.path.join(folder, "grace.rtf")
    with open(path, "wb") as out:
        out.write(b"{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs30 Grace\\par}")
    window = start_window(desktop, program, home, "en_US.UTF-8", [path])
    notes = window.find(pyatspi.ROLE_TEXT, "Notes")
    wait_for("the notes opened", lambda: window.text(notes) == "Grace", STEP_TIMEOUT)
    window.click(notes)
    size_box = window.find(pyatspi.ROLE_TEXT, "Font size")
    size = window.text(size_box)

    def width():
        return window.character_box(notes, 4)[0] - window.character_box(notes, 0)[0]

    before = width()
    window.wheel_with_ctrl(notes, 2)
    try:
        wait_for("the letters a quarter wider", lambda: width() >= before * 1.2, STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; four take {width()} pixels, {before} before") from None
    check(size == "15" and window.text(size_box) == size,
          f"the size box shows {window.text(size_box)!r}, {size!r} before")
    close_from_notes(window, notes)


def keeping_lines_readable(desktop, program, folder):
    """On a wide window Tools, Readable Line Length is checked from the
    start and the Bible page's text stands in from the left in a centred
    column; unchecked, the text begins at the page's left edge."""
    import pyatspi
    from window import STEP_TIMEOUT

    wide = TOOLS_INI.replace("Left=40", "Left=0").replace("Width=1000", "Width=1270")
    home = write_home(folder, wide)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    window.wait_for_menu_titles(ENGLISH_MENUS)
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page", lambda: window.text(page).startswith(" 1 In the"),
             STEP_TIMEOUT)
    letter = window.text(page).index("In the")
    page_left = page.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).x
    indent = window.character_box(page, letter)[0] - page_left
    item = window.item(window.open_menu("Tools"), "Readable Line Length")
    window.wait_until_checked(item)
    window.click(item)
    try:
        wait_for("the text at the page's left edge",
                 lambda: window.character_box(page, letter)[0] - page_left < indent - 100,
                 STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; it begins {window.character_box(page, letter)[0] - page_left}"
                         f" pixels in, {indent} with the column") from None
    close_with_exit_shortcut(window)
    check_setting(read_ini(os.path.join(home, "tools.ini"))["Application"], "ReadableWidth", "0")


def warm_pixels(box):
    """How many pixels of a screen box lean to yellow (far more red than
    blue): the page's black and navy letters and its white or grey
    background do not."""
    x, y, width, height = box
    shot = subprocess.run(["import", "-window", "root", "-crop", f"{width}x{height}+{x}+{y}",
                           "-depth", "8", "txt:-"], capture_output=True, text=True,
                          timeout=60).stdout
    warm = 0
    for line in shot.splitlines()[1:]:
        red, _green, blue = (int(part) for part in
                             line.split("(")[1].split(")")[0].split(",")[:3])
        warm += red - blue > 30
    return warm


def verse_words_box(window, page, offset):
    """The screen box of the words after `offset` on the first line of a verse."""
    first = window.character_box(page, offset)
    last = window.character_box(page, offset + 20)
    return first[0], first[1] + 1, last[0] + last[2] - first[0], max(first[3] - 2, 1)


def open_note_of_verse(window, page):
    """Ctrl+M on the verse the cursor marks, in the window active since the
    click on the page; the note panel's text."""
    import pyatspi

    window.key_only("ctrl+m")
    return window.find(pyatspi.ROLE_TEXT, "Note of the verse")


def check_study_back(window, page, module):
    from window import STEP_TIMEOUT

    wait_for(f"the highlight of verse 1 in {module}",
             lambda: warm_pixels(verse_words_box(window, page, 4)) > 100, STEP_TIMEOUT)
    note = open_note_of_verse(window, page)
    try:
        wait_for(f"the note of verse 1 in {module}",
                 lambda: window.text(note) == "Morning light", STEP_TIMEOUT)
    except CaseFailed as failure:
        raise CaseFailed(f"{failure}; the note reads {window.text(note)!r}") from None


def keeping_study_data(desktop, program, folder):
    """A verse highlighted with Ctrl+1 and a note written in its panel are
    there at the next start, and in another module at the same verse."""
    import pyatspi
    from window import STEP_TIMEOUT

    home = write_home(folder, TOOLS_INI)
    window = start_window(desktop, program, home, "en_US.UTF-8")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page", lambda: "In the beginning" in window.text(page),
             STEP_TIMEOUT)
    check(warm_pixels(verse_words_box(window, page, 4)) < 20, "verse 1 is shown highlighted at first")
    window.click_text(page, 6)
    window.key_only("ctrl+1")
    note = open_note_of_verse(window, page)
    window.click(note)
    window.type_text("Morning light")
    wait_for("the typed note", lambda: window.text(note) == "Morning light", STEP_TIMEOUT)
    nameless = nameless_controls(window.frame)
    check(not nameless, f"with the note panel open, controls without names: {nameless}")
    close_with_exit_shortcut(window)

    window = start_window(desktop, program, home, "en_US.UTF-8")
    page = window.find(pyatspi.ROLE_TEXT, "Bible")
    wait_for("Genesis 1 on the Bible page", lambda: "In the beginning" in window.text(page),
             STEP_TIMEOUT)
    window.click_text(page, 6)
    check_study_back(window, page, "King James Version")
    window.click(window.item(window.open_menu("Bible"), "World English Bible"))
    wait_for("the World English Bible shown",
             lambda: "World English Bible" in window.frame.name, STEP_TIMEOUT)
    window.click_text(page, 6)
    check_study_back(window, page, "World English Bible")
    close_with_exit_shortcut(window)


def finding_study_data(desktop, program, folder):
    """Two verses highlighted on the Bible page, the older found again on the
    Study page by a word of its reference: Enter opens it on the Bible page."""
    import pyatspi

    window, page = start_on_whole_bible(desktop, program, folder)
    window.click(window.list_item("Books", "Exodus"))
    window.click(window.list_item("Chapters", "3"))
    wait_for_place(window, page, "Exodus 3", " 1 Book 2 chapter 3 verse 1:")
    window.click_text(page, 6)
    window.key_only("ctrl+2")
    window.click(window.list_item("Books", "Genesis"))
    window.click(window.list_item("Chapters", "1"))
    wait_for_place(window, page, "Genesis 1", " 1 Book 1 chapter 1 verse 1:")
    window.click_text(page, 6)
    window.key_only("ctrl+1")
    window.click(window.find(pyatspi.ROLE_PAGE_TAB, "Study"))
    find = window.find(pyatspi.ROLE_TEXT, "Find in study data")
    window.click(find)
    window.type_text("exodus 3")
    window.key_only("Return")
    wait_for_place(window, page, "Exodus 3", " 1 Book 2 chapter 3 verse 1:")
    close_with_exit_shortcut(window)


CASES = {
    "ZoomingTheNotes": zooming_the_notes,
    "KeepingLinesReadable": keeping_lines_readable,
    "ZoomingThePages": zooming_the_pages,
    "EnglishSessionSwitchesToRussian": english_session_switches_to_russian,
    "RussianUserStartsInRussian": russian_user_starts_in_russian,
    "EveryControlNamed": every_control_named,
    "SwitchingTheLanguageThereAndBack": switching_the_language_there_and_back,
    "ReadingAChapter": reading_a_chapter,
    "GoingBackAndForward": going_back_and_forward,
    "SearchingAndOpeningAResult": searching_and_opening_a_result,
    "GoingToAReference": going_to_a_reference,
    "ComparingAVerse": comparing_a_verse,
    "ComparingAWholeChapter": comparing_a_whole_chapter,
    "CopyingAVerse": copying_a_verse,
    "MovingTheVerseWithTheKeys": moving_the_verse_with_the_keys,
    "ChangingTheBibleOptions": changing_the_bible_options,
    "WritingNotes": writing_notes,
    "StartingWithHostileSettings": starting_with_hostile_settings,
    "OpeningHostileFiles": opening_hostile_files,
    "ChoosingTheDarkTheme": choosing_the_dark_theme,
    "KeepingStudyData": keeping_study_data,
    "FindingStudyData": finding_study_data,
}


def run_inside_session(program, case, folder):
    """The case itself, on a desktop of its own; the desktop ends with it."""
    with Desktop(folder) as desktop:
        try:
            CASES[case](desktop, program, folder)
        except Exception as failure:  # noqa: BLE001 - every failure is reported with the logs
            if not isinstance(failure, CaseFailed):
                traceback.print_exc()
            print(f"FAIL {case}: {failure}")
            for process in desktop.processes():
                print(f"---- {process.args[0]}\n{desktop.log_of(process)}")
            return 1
    print(f"PASS {case}")
    return 0


def run_in_new_session(program, case):
    """Starts the case in a session bus and folders of its own, and ends the
    whole session, whatever is left of it, if the case overruns."""
    missing = missing_tools()
    if missing:
        print("SKIP: the end-to-end test needs " + ", ".join(missing))
        return SKIP
    with tempfile.TemporaryDirectory(prefix="solvane-e2e-", ignore_cleanup_errors=True) as folder:
        runtime = os.path.join(folder, "runtime")
        os.mkdir(runtime, 0o700)
        os.mkdir(os.path.join(folder, "home"))
        environment = dict(os.environ, HOME=os.path.join(folder, "home"), XDG_RUNTIME_DIR=runtime)
        environment[INSIDE_SESSION] = "1"
        for inherited in ("DISPLAY", "WAYLAND_DISPLAY", "DBUS_SESSION_BUS_ADDRESS", "LANGUAGE"):
            environment.pop(inherited, None)
        command = ["dbus-run-session", "--", sys.executable, "-B", __file__, program, case, folder]
        session = subprocess.Popen(command, env=environment, start_new_session=True)
        try:
            return session.wait(timeout=CASE_TIMEOUT)
        except subprocess.TimeoutExpired:
            print(f"FAIL {case}: the case did not end within {CASE_TIMEOUT} s")
            return 1
        finally:
            if session.poll() is None:
                os.killpg(session.pid, signal.SIGKILL)
                session.wait()


def main(arguments):
    if len(arguments) < 2 or arguments[1] not in CASES:
        print(f"usage: main_window_test.py SOLVANE {{{','.join(CASES)}}}", file=sys.stderr)
        return 2
    if os.environ.get(INSIDE_SESSION) == "1":
        return run_inside_session(*arguments[:3])
    return run_in_new_session(arguments[0], arguments[1])


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
