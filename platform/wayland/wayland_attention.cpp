#include "platform/wayland/wayland_attention.h"

#include <QWindow>

#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
#include <QGuiApplication>

#include "platform/wayland/xdg_activation.h"
#endif

void AskForWaylandAttention(QWindow& window) {
    // Compositors ignore requests for a surface not yet on screen; the window asks once it is.
    if (!window.isExposed()) {
        return;
    }
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's alert does nothing on Wayland.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        XdgActivation::AskForAttention(window);
        return;
    }
#endif
    // From Qt 6.5 on, an xdg-activation request on Wayland, asked once until the window is active.
    window.alert(0);
}
