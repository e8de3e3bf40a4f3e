"""Presses the push button that reads TEXT in a running program, the test's own unless another
APPLICATION is named (its name on the accessibility bus), through the accessibility tree (AT-SPI)
as an assistive tool does: wherever the desktop lays the button out.

    press_button.py TEXT [APPLICATION]

Exits with 0 once pressed, 1 when no such button shows within the deadline."""

import sys

import pyatspi

from screen_reader import await_object


def is_button(text):
    return lambda node: (node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name == text
                         and node.getState().contains(pyatspi.STATE_SHOWING))


def press(text, application="tadhkir"):
    button = await_object(f"«{text}» button in {application}", is_button(text), application)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    # GTK names its buttons' action "click", Qt "Press".
    action.doAction(next(i for i, name in enumerate(names) if name.lower() in ("press", "click")))
    print(f"pressed «{text}»")


if __name__ == "__main__":
    press(*sys.argv[1:3])
