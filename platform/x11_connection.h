#pragma once

#include <xcb/xcb.h>

// The program's connection to its X server; nullptr on any other display, and on Qt's offscreen
// platform, which answers as X11 with no connection behind it.
xcb_connection_t* X11Connection();
