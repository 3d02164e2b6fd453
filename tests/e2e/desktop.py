"""A desktop of the test's own: an X server on a free display, the
accessibility bus, and the program, all inside the session bus that
dbus-run-session made for this case. Whatever happens, every process started
here is ended when the desktop closes."""

import os
import select
import signal
import subprocess
import time

from waiting import CaseFailed, wait_for

SCREEN = "1280x1000x24"
AT_SPI_BUS_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
START_TIMEOUT = 30


class Desktop:
    def __init__(self, log_folder):
        self._log_folder = log_folder
        self._processes = []
        self.display = None

    def __enter__(self):
        try:
            self.display = self._start_x_server()
            os.environ["DISPLAY"] = self.display
            self._start("accessibility-bus", [AT_SPI_BUS_LAUNCHER, "--launch-immediately"])
            wait_for("the accessibility bus on the session bus", _accessibility_bus_owned,
                     START_TIMEOUT)
        except BaseException:
            self.close()
            raise
        return self

    def __exit__(self, *exc):
        self.close()

    def start_program(self, command, environment):
        """Starts the program on this desktop; returns its Popen."""
        return self._start("program", command, environment)

    def processes(self):
        return list(self._processes)

    @staticmethod
    def log_of(process):
        """What the process printed, for the report of a failed case."""
        with open(process.log_path, encoding="utf-8", errors="replace") as log:
            return log.read()

    def close(self):
        for process in reversed(self._processes):
            _end(process)
        self._processes.clear()

    def _start(self, name, command, environment=None, **options):
        log_path = os.path.join(self._log_folder, name + ".log")
        with open(log_path, "ab") as log:
            process = subprocess.Popen(command, env=environment, stdin=subprocess.DEVNULL,
                                       stdout=log, stderr=subprocess.STDOUT, **options)
        process.log_path = log_path
        self._processes.append(process)
        return process

    def _start_x_server(self):
        # Xvfb picks a free display number itself and writes it to the pipe
        # once it accepts connections, so there is no race and no guess. It
        # must not reset when its last client leaves (the accessibility bus
        # launcher, a program that ended): connections made during the reset
        # are refused, and the next program would fail to start.
        read_end, write_end = os.pipe()
        try:
            self._start("xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", SCREEN,
                                   "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
            os.close(write_end)
            write_end = None
            number = _read_line(read_end, START_TIMEOUT)
        finally:
            os.close(read_end)
            if write_end is not None:
                os.close(write_end)
        if not number:
            raise CaseFailed(f"Xvfb did not report a display within {START_TIMEOUT} s")
        return ":" + number


def _read_line(fd, timeout):
    """The first line written to fd, read whole: a writer whose reader
    leaves before the line end fails on its next write."""
    deadline = time.monotonic() + timeout
    line = b""
    while not line.endswith(b"\n"):
        ready, _, _ = select.select([fd], [], [], max(deadline - time.monotonic(), 0))
        chunk = os.read(fd, 64) if ready else b""
        if not chunk:
            break
        line += chunk
    return line.decode().strip()


def _accessibility_bus_owned():
    from gi.repository import Gio, GLib

    bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    reply = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                          "NameHasOwner", GLib.Variant("(s)", ("org.a11y.Bus",)), None,
                          Gio.DBusCallFlags.NONE, 5000, None)
    return reply.unpack()[0]


def _end(process):
    if process.poll() is not None:
        return
    process.send_signal(signal.SIGTERM)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()
