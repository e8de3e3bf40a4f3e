#pragma once

#include "platform/session/launch_token.h"

class QWidget;

// Brings a shown window to the front for the launcher that asked: raises and activates it with
// the launcher's startup id (X11) or activation token (Wayland), which lets it past a window
// manager's focus-stealing prevention, and ends the launcher's startup sequence (its busy cursor).
void ActivateForLauncher(QWidget& window, const LaunchToken& launch);
