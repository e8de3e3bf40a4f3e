/*
 * Borrows the connection that Qt itself opened, so callers must not close it.
 */
#include "platform/x11_connection.h"

#include <QGuiApplication>

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}
