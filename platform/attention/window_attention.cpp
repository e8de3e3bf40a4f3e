#include "platform/attention/window_attention.h"

#include <QWidget>
#include <QWindow>

#include "platform/attention/window_system.h"
#include "platform/wayland/xdg_activation.h"
#include "platform/x11/x11_attention.h"

bool HasFocus(QWidget& window) {
    const WId id = window.internalWinId();
    return OnX11() && id != 0 ? X11HasFocus(id) : window.isActiveWindow();
}

void AskForAttention(QWidget& window, bool ask) {
    if (OnX11()) {
        // A window not yet made has nothing to mark.
        if (const WId id = window.internalWinId(); id != 0) {
            X11AskForAttention(id, ask);
        }
        return;
    }
    QWindow* handle = window.windowHandle();
    if (!ask || handle == nullptr) {
        return;
    }
    // Qt's own alert on Wayland (from 6.5 on) asks once until the toolkit sees the window active.
    if (OnWayland()) {
        XdgActivation::AskForAttention(*handle);
    } else {
        handle->alert(0);
    }
}
