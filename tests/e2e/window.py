"""The program's main window as a screen reader finds it, worked with the
real pointer and keyboard. Menus are found by their captions, the way a
person reads them, and clicked at the screen box they report."""

import subprocess

import pyatspi

from waiting import CaseFailed, check, wait_for

FRAME_TIMEOUT = 60
STEP_TIMEOUT = 15


def _children(accessible, role=None):
    found = [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
    return [child for child in found if child and (role is None or child.getRole() == role)]


def _screen_box(accessible):
    return accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)


def _shown(accessible):
    box = _screen_box(accessible)
    return box.width > 0 and box.height > 0 and accessible.getState().contains(
        pyatspi.STATE_SHOWING)


def _xdotool(*arguments):
    try:
        subprocess.run(["xdotool", *arguments], check=True, timeout=STEP_TIMEOUT)
    except (subprocess.CalledProcessError, subprocess.TimeoutExpired) as error:
        raise CaseFailed(f"xdotool {' '.join(arguments)}: {error}") from None


class MainWindow:
    def __init__(self, process, title):
        self.process = process
        self.frame = wait_for(f'the window "{title}" of process {process.pid}',
                              lambda: self._find_frame(title), FRAME_TIMEOUT)

    def _find_frame(self, title):
        if self.process.poll() is not None:
            raise CaseFailed(f"the program ended with status {self.process.returncode} "
                             "before its window showed")
        for application in _children(pyatspi.Registry.getDesktop(0)):
            if application.get_process_id() != self.process.pid:
                continue
            for frame in _children(application, pyatspi.ROLE_FRAME):
                # The caption begins with the name of the module shown.
                if frame.name.endswith(title) and _shown(frame):
                    return frame
        return None

    def find(self, role, name):
        """The control of `role` announced as `name`, anywhere in the window."""
        return self.find_in(self.frame, role, name)

    @staticmethod
    def text(accessible):
        text = accessible.queryText()
        return text.getText(0, text.characterCount)

    @staticmethod
    def find_in(accessible, role, name=None):
        """The first control of `role` in `accessible`, or the one named `name`."""
        found = pyatspi.findDescendant(
            accessible, lambda a: a.getRole() == role and name in (None, a.name))
        check(found is not None, f'"{accessible.name}" holds no {pyatspi.Role(role)} {name or ""}')
        return found

    def find_window(self, role, title):
        """Another window of the program, such as a dialog, once it shows;
        the blanks around its caption do not count."""
        def shown_window():
            for application in _children(pyatspi.Registry.getDesktop(0)):
                if application.get_process_id() != self.process.pid:
                    continue
                for window in _children(application, role):
                    if window.name.strip() == title and _shown(window):
                        return window
            return None
        return wait_for(f'the window "{title}"', shown_window, STEP_TIMEOUT)

    def find_label_ending(self, ending):
        return pyatspi.findDescendant(
            self.frame, lambda a: a.getRole() == pyatspi.ROLE_LABEL and a.name.endswith(ending))

    def click_check_box(self, item):
        """Clicks the check box at the left end of a list item."""
        box = wait_for(f'"{item.name}" to be on the screen',
                       lambda: _shown(item) and _screen_box(item), STEP_TIMEOUT)
        _xdotool("mousemove", "--sync", str(box.x + 9), str(box.y + box.height // 2), "click", "1")

    @staticmethod
    def is_bold(accessible, offset):
        """Whether the character at `offset` of a text control is bold."""
        attributes = accessible.queryText().getAttributeRun(offset, False)[0]
        return any(attribute.replace(" ", "") in ("weight:bold", "font-weight:bold")
                   for attribute in attributes)

    @staticmethod
    def character_box(accessible, offset):
        """The screen box of the character at `offset` of a text control."""
        return accessible.queryText().getCharacterExtents(offset, pyatspi.DESKTOP_COORDS)

    def click_text(self, accessible, offset):
        """Clicks the character at `offset` of a text control."""
        box = self.character_box(accessible, offset)
        _xdotool("mousemove", "--sync", str(box[0] + box[2] // 2), str(box[1] + box[3] // 2),
                 "click", "1")

    @staticmethod
    def type_text(text):
        """Types into the control that has the keyboard focus."""
        _xdotool("type", "--delay", "20", text)

    def wheel_with_ctrl(self, accessible, notches):
        """Turns the wheel away from the reader over `accessible`, Ctrl held,
        the pointer a quarter into it: a move to where it stands already (the
        centre a click leaves it at) would wait for ever."""
        box = _screen_box(accessible)
        _xdotool("mousemove", "--sync", str(box.x + box.width // 4),
                 str(box.y + box.height // 4), "keydown", "ctrl", "click", "--repeat",
                 str(notches), "4", "keyup", "ctrl")

    @staticmethod
    def key_only(keys):
        """Presses keys in the window that has the focus."""
        _xdotool("key", keys)

    def list_item(self, list_name, text):
        for item in _children(self.find(pyatspi.ROLE_LIST, list_name)):
            if item.name == text:
                return item
        raise CaseFailed(f'the list "{list_name}" has no item "{text}"')

    def menu_bar(self):
        bars = _children(self.frame, pyatspi.ROLE_MENU_BAR)
        check(len(bars) == 1, f"the window has {len(bars)} menu bars")
        return bars[0]

    def menu_titles(self):
        return [item.name for item in _children(self.menu_bar(), pyatspi.ROLE_MENU_ITEM)]

    def wait_for_menu_titles(self, titles):
        try:
            wait_for(f"the menu bar to read {titles}", lambda: self.menu_titles() == titles,
                     STEP_TIMEOUT)
        except CaseFailed as failure:
            raise CaseFailed(f"{failure}; it reads {self.menu_titles()}") from None

    def open_menu(self, title):
        """Clicks a menu of the menu bar and returns its menu once it shows."""
        return self.open_submenu(self.item(self.menu_bar(), title))

    def open_submenu(self, item):
        self.click(item)
        popups = _children(item, pyatspi.ROLE_POPUP_MENU)
        check(len(popups) == 1, f'the item "{self.caption(item)}" has no menu of its own')
        return wait_for(f'the menu "{self.caption(item)}" to open',
                        lambda: _shown(popups[0]) and popups[0], STEP_TIMEOUT)

    @staticmethod
    def items(menu):
        return _children(menu, pyatspi.ROLE_MENU_ITEM)

    def item(self, menu, text):
        items = self.items(menu)
        for item in items:
            if self.caption(item) == text:
                return item
        raise CaseFailed(f'no item "{text}" among {[self.caption(item) for item in items]}')

    @staticmethod
    def caption(item):
        """A menu item's caption without the shortcut shown after it."""
        return item.name.split("\t")[0]

    def wait_until_checked(self, item):
        wait_for(f'"{self.caption(item)}" to be checked',
                 lambda: item.getState().contains(pyatspi.STATE_CHECKED), STEP_TIMEOUT)

    def click(self, accessible):
        box = wait_for(f'"{accessible.name}" to be on the screen',
                       lambda: _shown(accessible) and _screen_box(accessible), STEP_TIMEOUT)
        _xdotool("mousemove", "--sync", str(box.x + box.width // 2),
                 str(box.y + box.height // 2), "click", "1")

    def key(self, keys):
        """Presses keys in the window, made active first by a click on its
        status bar, as a person clicks a window before typing into it: with
        no window manager nothing else gives it the focus."""
        status_bars = _children(self.frame, pyatspi.ROLE_STATUS_BAR)
        check(len(status_bars) == 1, f"the window has {len(status_bars)} status bars")
        self.click(status_bars[0])
        _xdotool("key", keys)
