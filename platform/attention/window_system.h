#pragma once

#include <QGuiApplication>

// The window system that the program's windows are on, as the toolkit's platform names it.
inline bool OnX11() {
    return QGuiApplication::platformName() == QLatin1String("xcb");
}
inline bool OnWayland() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}
