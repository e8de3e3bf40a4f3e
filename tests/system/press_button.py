"""Presses the push button that reads TEXT in a running program, the test's own unless another
APPLICATION is named (its name on the accessibility bus), through the accessibility tree (AT-SPI)
as an assistive tool does: wherever the desktop lays the button out.

    press_button.py TEXT [APPLICATION]

Exits with 0 once pressed, 1 when no such button shows within the deadline."""

import sys
import time

import pyatspi

from screen_reader import DEADLINE, await_object, descendants, fail


def is_button(text):
    return lambda node: (node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == text
                         and node.getState().contains(pyatspi.STATE_SHOWING))


def foreign_button(text, application):
    """The button of every application of that name, waiting up to the deadline."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        for app in pyatspi.Registry.getDesktop(0):
            if app is None or app.name != application:
                continue
            for node in descendants(app):
                try:
                    if is_button(text)(node):
                        return node
                except Exception:  # an object that went away while we looked
                    continue
        time.sleep(0.1)
    fail(f"no «{text}» button in {application}")


def press(text, application=None):
    button = (foreign_button(text, application) if application
              else await_object(f"«{text}» button", is_button(text)))
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    # GTK names its buttons' action "click", Qt "Press".
    action.doAction(next(i for i, name in enumerate(names) if name.lower() in ("press", "click")))
    print(f"pressed «{text}»")


if __name__ == "__main__":
    press(*sys.argv[1:3])
