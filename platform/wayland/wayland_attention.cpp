#include "platform/wayland/wayland_attention.h"

#include <QGuiApplication>
#include <QWindow>

#include "platform/wayland/xdg_activation.h"

void AskForWaylandAttention(QWindow& window) {
    // Not a question of whether it is exposed: the toolkit counts a covered window as unexposed
    // once the compositor stops asking it to draw. A request for a surface not yet on screen,
    // which compositors ignore, is repeated with the others.
    // Qt's own alert on Wayland (from 6.5 on) asks once until the toolkit sees the window active.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        XdgActivation::AskForAttention(window);
    } else {
        window.alert(0);
    }
}
