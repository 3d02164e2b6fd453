#!/usr/bin/python3
"""The import step of the run command (tools/import-bibles.sh), with a
stand-in for solvane-import that notes each call: a Bibles folder that holds
a module is left untouched and nothing is imported; an empty one gets every
module of the package.

    import_step_test.py IMPORT_BIBLES_SH

Exit status 0 passed, 1 failed.
"""

import os
import subprocess
import sys
import tempfile

PACKAGE = "sword-text-kjv"
KJV_MODULE = "engKJV2006eb"  # the module of Debian 12's sword-text-kjv
STAND_IN = """#!/bin/sh
echo "$@" >> "$(dirname "$0")/calls"
"""


def run_step(script, folder, home):
    stand_in = os.path.join(folder, "solvane-import")
    with open(stand_in, "w", encoding="utf-8") as out:
        out.write(STAND_IN)
    os.chmod(stand_in, 0o755)
    result = subprocess.run(["bash", script, stand_in, home, PACKAGE], capture_output=True,
                            text=True, timeout=60)
    assert result.returncode == 0, result.stdout + result.stderr
    calls = os.path.join(folder, "calls")
    if not os.path.exists(calls):
        return []
    with open(calls, encoding="utf-8") as lines:
        return lines.read().splitlines()


def snapshot(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        path = os.path.join(folder, name)
        with open(path, "rb") as content:
            files[name] = (content.read(), os.stat(path).st_mtime_ns)
    return files


def folder_with_modules_is_untouched(script, folder):
    bibles = os.path.join(folder, "home", "Bibles")
    os.makedirs(bibles)
    for name, text in (("Mine.TXT", b"#name\tMine\r\n1\t1\t1\tx\r\n"), ("notes.rtf", b"{\\rtf1}")):
        with open(os.path.join(bibles, name), "wb") as out:
            out.write(text)
    before = snapshot(bibles)
    calls = run_step(script, folder, os.path.join(folder, "home"))
    assert calls == [], f"imported into a folder with a module: {calls}"
    assert snapshot(bibles) == before, "the Bibles folder changed"


def empty_folder_gets_the_package(script, folder):
    home = os.path.join(folder, "home")
    calls = run_step(script, folder, home)
    expected = [f"--out {home}/Bibles -- {KJV_MODULE}"]
    assert calls == expected, f"the calls were {calls}, expected {expected}"


def main(arguments):
    cases = [folder_with_modules_is_untouched]
    if subprocess.run(["dpkg-query", "-W", PACKAGE], capture_output=True).returncode == 0:
        cases.append(empty_folder_gets_the_package)
    else:
        print(f"{PACKAGE} is not installed: the import into an empty folder is not tried")
    for case in cases:
        with tempfile.TemporaryDirectory(prefix="solvane-import-step-") as folder:
            try:
                case(arguments[0], folder)
            except AssertionError as failure:
                print(f"FAILED {case.__name__}: {failure}", file=sys.stderr)
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
