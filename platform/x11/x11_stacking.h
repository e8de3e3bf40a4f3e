#pragma once

#include <QtGui/qwindowdefs.h>

// Where one of the program's shown top-levels stands among the windows on the X server's screen,
// and a request that brings it forward again.

// Whether managed windows stacked above the window hide all of it.
bool X11FullyCovered(WId window);

// Asks the window manager to activate the window, as an application's request dated by the X
// server's clock now: one that follows no action of the user's in the program.
void X11RecallToFront(WId window);
