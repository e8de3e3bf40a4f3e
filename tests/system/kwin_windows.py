"""KWin's word on its windows, from the lines that kwin_watch.js writes to KWin's log, for the KWin
test; only the lines after line SINCE count, and titles compare with their blanks run together,
as KWin runs them:

    kwin_windows.py LOG SINCE field TITLE FIELD
        the latest FIELD of the window titled TITLE, in lower case; nothing if none is told
    kwin_windows.py LOG SINCE attention-after COVER ALERT
        milliseconds from COVER's last taking the focus to ALERT's demanding attention after it"""

import itertools
import json
import sys


def windows(log, since):
    """Each window's state as KWin told it, in order."""
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in itertools.islice(lines, since, None):
            _, marker, state = line.partition("tadhkir-window ")
            if marker:
                yield json.loads(state)


def titled(window, title):
    return window["caption"].split() == title.split()


def field(states, title, name):
    value = None
    for window in states:
        if titled(window, title):
            value = window[name]
    if value is not None:
        print(str(value).lower())


def attention_after(states, cover, alert):
    focused = attention = None
    for window in states:
        if titled(window, cover) and window["active"]:
            focused, attention = window["time"], None
        elif (titled(window, alert) and window["demandsAttention"] and focused is not None
              and attention is None):
            attention = window["time"]
    print(round((attention - focused) * 1000))


if __name__ == "__main__":
    log, since, query, *arguments = sys.argv[1:]
    {"field": field, "attention-after": attention_after}[query](windows(log, int(since)),
                                                                *arguments)
