#include "platform/attention/window_activation.h"

#include <QWidget>

#include "platform/attention/window_system.h"
#include "platform/x11/x11_launch.h"

void ActivateForLauncher(QWidget& window, const LaunchToken& launch) {
    if (OnX11() && !launch.startupId.isEmpty()) {
        X11ActivateForLauncher(window.winId(), launch.startupId);
    }
    if (OnWayland() && !launch.activationToken.isEmpty()) {
        // Qt's Wayland window takes the token from there when it next asks for the focus.
        qputenv("XDG_ACTIVATION_TOKEN", launch.activationToken.toUtf8());
    }
    window.raise();
    window.activateWindow();
}
