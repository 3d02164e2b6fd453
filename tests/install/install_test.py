#!/usr/bin/python3
"""The installed program: cmake --install into a temporary prefix, then the
installed programs run with temporary HOME and XDG_DATA_HOME folders.

    install_test.py BUILD_FOLDER HAS_IMPORT

HAS_IMPORT is 1 when the build has solvane-import. Exit status 0 passed,
1 failed, 77 skipped because a tool the test needs is missing.
"""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
from waiting import CaseFailed, check  # noqa: E402 - found through the path above

SKIP = 77
TITLE = "The Solvane Zedaz Idazo"
STEP_TIMEOUT = 60
PROGRAMS = ["solvane", "solvane-cli", "solvane-import"]
SHIPPED = ["share/applications/solvane.desktop",
           "share/icons/hicolor/scalable/apps/solvane.svg",
           "share/solvane/Titles/Russian.txt", "share/solvane/Titles/Spanish.txt"]
SETTINGS = ["tools.ini", "units.ini"]
KJV_CONF = "/usr/share/sword/mods.d/engKJV2006eb.conf"  # Debian 12: sword-text-kjv


def run(command, environment=None):
    result = subprocess.run(command, env=environment, capture_output=True, text=True,
                            timeout=STEP_TIMEOUT)
    check(result.returncode == 0, f"{' '.join(command)} ended with {result.returncode}: "
          f"{result.stdout}{result.stderr}")
    return result.stdout


def install(build, prefix, has_import):
    run(["cmake", "--install", build, "--prefix", prefix])
    programs = PROGRAMS if has_import else PROGRAMS[:2]
    for name in [os.path.join("bin", program) for program in programs] + SHIPPED:
        check(os.path.isfile(os.path.join(prefix, name)), f"{name} is not installed")
    run(["desktop-file-validate", os.path.join(prefix, SHIPPED[0])])


def user_environment(folder, **variables):
    """The environment of a user whose home is `folder`, with `variables`
    set (None removes one)."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("SOLVANE_HOME", "XDG_DATA_HOME")}
    environment["HOME"] = folder
    for key, value in variables.items():
        if value is None:
            environment.pop(key, None)
        else:
            environment[key] = value
    return environment


def write_module(home, name):
    os.makedirs(os.path.join(home, "Bibles"), exist_ok=True)
    with open(os.path.join(home, "Bibles", name + ".txt"), "wb") as module:
        module.write(f"#name\t{name}\r\n1\t1\t1\tx\r\n".encode())


def check_home_choice(prefix, folder):
    """Each way of naming the home folder makes solvane-cli read the module
    that lies in that folder and no other."""
    user = os.path.join(folder, "user")
    data = os.path.join(folder, "data")
    own = os.path.join(folder, "own")
    default_home = os.path.join(user, ".local", "share", "solvane")
    cases = [
        ({"XDG_DATA_HOME": data}, os.path.join(data, "solvane"), "Xdg"),
        ({}, default_home, "Default"),
        ({"XDG_DATA_HOME": "relative/data"}, default_home, "Default"),
        ({"XDG_DATA_HOME": data, "SOLVANE_HOME": own}, own, "Own"),
    ]
    for _, home, name in cases:
        write_module(home, name)
    for variables, home, name in cases:
        listed = run([os.path.join(prefix, "bin", "solvane-cli"), "list"],
                     user_environment(user, **variables))
        check(listed.split("\t")[0] == name + ".txt" and listed.count("\n") == 1,
              f"with {variables} solvane-cli listed {listed!r}, expected only {name}")


def start_x_server():
    """Xvfb on a display it picks itself, reported once it takes connections."""
    server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
    number = server.stdout.readline().decode().strip()
    check(number, "Xvfb did not report a display")
    return server, ":" + number


def run_program_until_shown(prefix, environment):
    """Starts the installed solvane, waits for its window and ends it with
    Alt+X as a person does, so that it writes its settings."""
    # In a session bus of its own, as on a desktop: without one, the D-Bus
    # library leaks what it set up for the bus it did not find.
    program = subprocess.Popen(["dbus-run-session", "--", os.path.join(prefix, "bin", "solvane")],
                               env=environment, stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT)
    try:
        window = run(["xdotool", "search", "--sync", "--onlyvisible", "--name", TITLE],
                     environment).split()[0]
        # With no window manager the focus is the test's to give.
        run(["xdotool", "windowfocus", "--sync", window], environment)
        run(["xdotool", "key", "alt+x"], environment)
        output, _ = program.communicate(timeout=STEP_TIMEOUT)
        check(program.returncode == 0, f"solvane ended with {program.returncode}: {output}")
    finally:
        if program.poll() is None:
            program.kill()
            program.wait()


def check_first_start(prefix, environment, home):
    """The first start makes the home with Bibles and the shipped Titles."""
    run_program_until_shown(prefix, environment)
    check(os.listdir(os.path.join(home, "Bibles")) == [], "the new home's Bibles are not empty")
    shipped = sorted(os.listdir(os.path.join(prefix, "share", "solvane", "Titles")))
    copied = sorted(os.listdir(os.path.join(home, "Titles")))
    check(copied == shipped, f"the home's Titles hold {copied}, shipped are {shipped}")


def add_module(prefix, environment, home, has_import):
    """solvane-import without --out writes into the home solvane uses (when
    the SWORD KJV is there to import); otherwise a module file is written."""
    if not (has_import and os.path.isfile(KJV_CONF)):
        print(f"no solvane-import or no {KJV_CONF}: the import into the home is not tried")
        write_module(home, "Tiny")
        return
    run([os.path.join(prefix, "bin", "solvane-import"), "KJV"], environment)
    check(os.listdir(os.path.join(home, "Bibles")) == ["engKJV2006eb.txt"],
          "solvane-import did not write into the home's Bibles")


def check_settings_written(prefix, environment, home):
    """With a module to read, the settings go to the home at the end, none
    under the prefix."""
    run_program_until_shown(prefix, environment)
    for name in SETTINGS:
        check(os.path.isfile(os.path.join(home, name)), f"{name} was not written to the home")
    for root, _, files in os.walk(prefix):
        written = [name for name in files if name in SETTINGS]
        check(not written, f"{written} written under the prefix, in {root}")


def check_shipped_titles_in_use(prefix, environment, home):
    """A module of the home with Russian titles gets the lines of the copied
    file, read by the installed solvane-cli."""
    write_module(home, "Ru")
    with open(os.path.join(home, "units.ini"), "wb") as units:
        units.write(b"[Ru.txt]\r\nDefaultTitles=0\r\nTitlesLang=Russian\r\n")
    titles = run([os.path.join(prefix, "bin", "solvane-cli"), "titles", "Ru.txt"], environment)
    with open(os.path.join(home, "Titles", "Russian.txt"), encoding="utf-8", newline="") as lines:
        for line in lines:
            check(line.replace("\r\n", "\n") in titles, f"solvane-cli titles lack {line!r}")


def run_case(build, has_import, folder):
    prefix = os.path.join(folder, "prefix")
    install(build, prefix, has_import)
    check_home_choice(prefix, folder)
    data = os.path.join(folder, "first-data")
    home = os.path.join(data, "solvane")
    environment = user_environment(os.path.join(folder, "first-user"), XDG_DATA_HOME=data,
                                   QT_QPA_PLATFORM="xcb")
    server, environment["DISPLAY"] = start_x_server()
    try:
        check_first_start(prefix, environment, home)
        add_module(prefix, environment, home, has_import)
        check_settings_written(prefix, environment, home)
    finally:
        server.terminate()
        server.wait()
    check_shipped_titles_in_use(prefix, environment, home)


def main(arguments):
    missing = [tool for tool in ("Xvfb", "xdotool", "dbus-run-session", "desktop-file-validate")
               if not shutil.which(tool)]
    if missing:
        print(f"skipped: {', '.join(missing)} not installed", file=sys.stderr)
        return SKIP
    with tempfile.TemporaryDirectory(prefix="solvane-install-") as folder:
        try:
            run_case(arguments[0], arguments[1] == "1", folder)
        except CaseFailed as failure:
            print(f"FAILED: {failure}", file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
