"""Bounded waits: every wait of the end-to-end test ends in time, and a wait
that runs out fails the case with what it was waiting for."""

import time


class CaseFailed(Exception):
    """A check of the case did not hold; the message says which."""


def wait_for(what, probe, timeout, interval=0.1):
    """Calls probe until it returns something true and returns that value.

    Other exceptions from the probe than CaseFailed count as "not yet": the
    accessibility tree of a window that is still being built answers with
    errors for a moment. A CaseFailed says waiting longer cannot help.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = probe()
            if value:
                return value
        except CaseFailed:
            raise
        except Exception as error:  # noqa: BLE001 - see the docstring
            last_error = error
        if time.monotonic() >= deadline:
            detail = f" (last error: {last_error})" if last_error else ""
            raise CaseFailed(f"timed out after {timeout:g} s waiting for {what}{detail}")
        time.sleep(interval)


def check(condition, message):
    if not condition:
        raise CaseFailed(message)
