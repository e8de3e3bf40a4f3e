"""A screen reader's view of the running program, through AT-SPI (pyatspi), one step a call:

    screen_reader.py STEP [ARGUMENT]

Each step waits for what it reads up to a deadline, prints what it found and exits with 0 when it
is as a screen reader needs it, 1 when not."""

import re
import sys
import time
from datetime import datetime, timedelta

import pyatspi
from gi.repository import GLib

DEADLINE = 30  # seconds for what a step waits for: only a failing step waits that long
BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}


def fail(message):
    print(f"FAIL: {message}", file=sys.stderr)
    sys.exit(1)


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def applications(name="tadhkir"):
    """Every entry of the program NAME on the accessibility bus: Qt's bridge may register the same
    process more than once, an entry with no children beside the one with the windows."""
    return [app for app in pyatspi.Registry.getDesktop(0)
            if app is not None and app.name == name]


def await_object(what, matches, application="tadhkir"):
    """The first object of the program for which matches() holds, waiting up to the deadline."""
    end = time.monotonic() + DEADLINE
    while time.monotonic() < end:
        for app in applications(application):
            for node in descendants(app):
                try:
                    if matches(node):
                        return node
                except Exception:  # an object that went away while we looked
                    continue
        time.sleep(0.1)
    fail(f"no {what}")


def role_named(role, name):
    return lambda node: node.getRole() == role and node.name.strip() == name.strip()


def clock():
    return await_object("clock", lambda node: node.getRole() == pyatspi.ROLE_LABEL
                        and node.description == "الساعة"
                        and re.fullmatch(r"\d\d:\d\d:\d\d", node.name))


def main_window():
    window = await_object("main window", role_named(pyatspi.ROLE_FRAME, "تذكيرك بمواعيدك"))
    time_box = await_object("time box", role_named(pyatspi.ROLE_TEXT, "الوقت المطلوب"))
    labels = [target.name for relation in time_box.getRelationSet()
              if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
              for target in (relation.getTarget(i) for i in range(relation.getNTargets()))]
    if "أدخل الوقت المطلوب " not in labels:
        fail(f"the time box is labelled by {labels}")
    await_object("start button", role_named(pyatspi.ROLE_PUSH_BUTTON, "تشغيل المؤقت"))
    print(f"main window «{window.name}», time box labelled «{labels[0]}», clock «{clock().name}»")


def clock_events():
    """The clock tells of each new second, no more: its name changes once a second."""
    clock_label = clock()
    changes = []

    def on_name(event):
        if event.source == clock_label:
            changes.append(event.source.name)

    pyatspi.Registry.registerEventListener(on_name, "object:property-change:accessible-name")
    GLib.timeout_add(2500, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    if not 1 <= len(changes) <= 4:
        fail(f"{len(changes)} name changes of the clock in 2.5 s: {changes}")
    print(f"clock announced {changes}")


def word_queries():
    """Every text query on the time box answers, the word at the end of the text included."""
    box = await_object("time box", role_named(pyatspi.ROLE_TEXT, "الوقت المطلوب"))
    text = box.queryText()
    count = text.characterCount
    end_word = text.getTextAtOffset(count, pyatspi.TEXT_BOUNDARY_WORD_START)
    for offset in range(count + 1):
        for boundary in BOUNDARIES.values():
            text.getTextAtOffset(offset, boundary)
            text.getTextBeforeOffset(offset, boundary)
            text.getTextAfterOffset(offset, boundary)
    print(f"«{text.getText(0, -1)}»: word at its end {end_word}; every offset answered")


def due_time():
    """The clock's time a minute ahead, for a reminder: the test moves the clock there."""
    now = datetime.strptime(clock().name, "%H:%M:%S")
    print((now + timedelta(seconds=60)).strftime("%H:%M:%S"))


def box_holding(name, expected):
    """The text of the showing box NAME once it holds EXPECTED, waiting up to the deadline."""
    box = await_object(f"«{name}» box", lambda node: node.getRole() == pyatspi.ROLE_TEXT
                       and node.name == name
                       and node.getState().contains(pyatspi.STATE_SHOWING))
    end = time.monotonic() + DEADLINE
    while (text := box.queryText().getText(0, -1)) != expected:
        if time.monotonic() > end:
            fail(f"the «{name}» box holds «{text}», not «{expected}»")
        time.sleep(0.1)
    return text


def typed_message(message):
    """The main window's message box, read by a screen reader, holds MESSAGE once its typing has
    reached the program."""
    print(f"message box «{box_holding('رسالة التنبيه', message)}»")


def time_box(expected):
    """The main window's time box, read by a screen reader, holds EXPECTED: once a reminder is
    set, the time it falls due as the clock writes it."""
    print(f"time box «{box_holding('الوقت المطلوب', expected)}»")


def message_box():
    button = await_object("«موافق» button", role_named(pyatspi.ROLE_PUSH_BUTTON, "موافق"))
    print(f"message box button «{button.name}»")


def alert(message):
    window = await_object("alert", lambda node: node.getRole() == pyatspi.ROLE_ALERT)
    if "حـان الآن موعــد" not in window.name or window.description != message:
        fail(f"alert «{window.name}» says «{window.description}»")
    print(f"alert «{window.name.strip()}»: «{window.description}»")


def about(address):
    window = await_object("about window", role_named(pyatspi.ROLE_FRAME, "حول تذكير"))
    if "فريق تذكير" not in window.description:
        fail(f"the about window's picture is described as «{window.description}»")
    link = await_object("link", lambda node: node.getRole() == pyatspi.ROLE_LINK)
    if link.description != address:
        fail(f"the link leads to «{link.description}»")
    action = link.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        fail(f"the link's actions are {names}")
    action.doAction(names.index("Press"))
    print(f"about window «{window.name}», link «{link.name}» to {link.description} pressed")


STEPS = {
    "main-window": main_window,
    "clock-events": clock_events,
    "word-queries": word_queries,
    "due-time": due_time,
    "typed-message": typed_message,
    "time-box": time_box,
    "message-box": message_box,
    "alert": alert,
    "about": about,
}

if __name__ == "__main__":
    STEPS[sys.argv[1]](*sys.argv[2:])
