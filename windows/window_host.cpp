#include "windows/window_host.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <algorithm>

WindowHost::WindowHost(PlatformServices& services) : services_(services) {
    // The program lives as long as a window is loaded, hidden or not; see EndIfNoneLoaded.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

WindowHost::~WindowHost() {
    slots_.clear();
    // A window unloaded by the handler that ended the event loop is still waiting to go.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void WindowHost::EndIfNoneLoaded() {
    const bool anyLoaded =
        std::ranges::any_of(slots_, [](const auto& slot) { return slot.second->IsLoaded(); });
    if (!anyLoaded) {
        services_.EndProgram(ExitStatus::Normal);
    }
}
