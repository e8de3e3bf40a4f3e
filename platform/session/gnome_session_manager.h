#pragma once

#include <QString>

#include "platform/session/desktop_hold.h"

// GNOME's session manager, which MATE's and Cinnamon's serve too.
inline const QString kGnomeSessionManager = QStringLiteral("org.gnome.SessionManager");
inline const QString kGnomeSessionManagerPath = QStringLiteral("/org/gnome/SessionManager");

// A hold of GNOME's session manager on what `flags` name (1 logging out, 4 suspending; never 8,
// idleness, which also keeps the screen from locking), for the program `applicationId`.
DesktopHold::Way GnomeSessionManagerHold(const QString& applicationId, uint flags);
