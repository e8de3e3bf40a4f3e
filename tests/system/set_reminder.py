"""Sets a reminder in the running program's main window through the accessibility tree (AT-SPI),
as an assistive tool does, on any window system: the time and the message into their boxes,
then «تشغيل المؤقت».

    set_reminder.py TIME MESSAGE

Exits with 0 once started, 1 when the main window's boxes or button do not show in time."""

import sys

import pyatspi

from press_button import press
from screen_reader import await_object, role_named


def fill(name, text):
    box = await_object(f"«{name}» box", role_named(pyatspi.ROLE_TEXT, name))
    box.queryEditableText().setTextContents(text)


if __name__ == "__main__":
    fill("الوقت المطلوب", sys.argv[1])
    fill("رسالة التنبيه", sys.argv[2])
    press("تشغيل المؤقت")
