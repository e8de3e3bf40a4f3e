"""Presses the running program's push button that reads TEXT, through the accessibility tree
(AT-SPI) as an assistive tool does: wherever the desktop lays the button out.

    press_button.py TEXT

Exits with 0 once pressed, 1 when no such button shows within the deadline."""

import sys

import pyatspi

from screen_reader import await_object


def press(text):
    button = await_object(f"«{text}» button", lambda node: node.getRole() == pyatspi.ROLE_PUSH_BUTTON
                          and node.name == text
                          and node.getState().contains(pyatspi.STATE_SHOWING))
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))
    print(f"pressed «{text}»")


if __name__ == "__main__":
    press(sys.argv[1])
