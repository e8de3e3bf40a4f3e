#pragma once

#include <QtGui/qwindowdefs.h>
#include <QString>

// Brings a shown window forward for the launcher that started the program, as startup
// notification has it: the window takes the launcher's startup id, is activated as of the user's
// action that the id dates (which lets it past a window manager's focus-stealing prevention), and
// the launch ends, with the launcher's busy cursor.
void X11ActivateForLauncher(WId window, const QString& startupId);
