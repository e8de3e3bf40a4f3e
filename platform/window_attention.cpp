#include "platform/window_attention.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/x11_connection.h"

namespace {

// The urgency flag in the flags word, the first of WM_HINTS' nine words (ICCCM 4.1.2.4).
constexpr std::uint32_t kUrgencyHint = 1U << 8;
constexpr int kHintWords = 9;

// Reads the window's WM_HINTS, changes the urgency flag alone and writes them back: the toolkit
// keeps its own hints there (input, initial state).
void SetUrgencyHint(xcb_connection_t* connection, xcb_window_t window, bool urgent) {
    std::array<std::uint32_t, kHintWords> hints{};
    const auto cookie = xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS,
                                         XCB_ATOM_WM_HINTS, 0, kHintWords);
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
        xcb_get_property_reply(connection, cookie, nullptr), &std::free);
    if (reply && reply->format == 32) {
        const int words = std::min(xcb_get_property_value_length(reply.get()) / 4, kHintWords);
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), words * 4);
    }
    const std::uint32_t flags = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    if (flags == hints[0]) {
        return;
    }
    hints[0] = flags;
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                        XCB_ATOM_WM_HINTS, 32, kHintWords, hints.data());
    xcb_flush(connection);
}

}  // namespace

void AskForAttention(QWidget& window, bool ask) {
    if (ask) {
        QApplication::alert(&window, 0);
    }
    // A window not yet on screen has nothing to mark.
    xcb_connection_t* connection = X11Connection();
    if (connection != nullptr && window.internalWinId() != 0) {
        SetUrgencyHint(connection, static_cast<xcb_window_t>(window.internalWinId()), ask);
    }
}
