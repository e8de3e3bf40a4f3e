#pragma once

#include <QtGui/qwindowdefs.h>

// A window's call for the user's attention as the X server and its window manager have it. Both
// take the X window of one of the program's shown top-levels, on the program's X connection.

// Whether the X server's input focus is on the window. The toolkit's idea of the active window
// can be wrong there, as when a window manager maps a new window beneath a fullscreen one and
// leaves the focus where it was.
bool X11HasFocus(WId window);

// Sets or clears the window's demands-attention state (EWMH) and its urgency hint (ICCCM), which
// some window managers and panels show instead, whatever the toolkit believes about the focus,
// and sets them again if the window manager dropped the state.
void X11AskForAttention(WId window, bool ask);
