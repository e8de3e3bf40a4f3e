#include "platform/x11/x11_attention.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "platform/x11/x11_connection.h"

namespace {

// The urgency flag in the flags word, the first of WM_HINTS' nine words (ICCCM 4.1.2.4).
constexpr std::uint32_t kUrgencyHint = 1U << 8;
constexpr int kHintWords = 9;

// Reads the window's WM_HINTS, changes the urgency flag alone and writes them back: the toolkit
// keeps its own hints there (input, initial state).
void SetUrgencyHint(xcb_connection_t* connection, xcb_window_t window, bool urgent) {
    std::array<std::uint32_t, kHintWords> hints{};
    const auto reply = X11Reply(connection, xcb_get_property_reply,
                                xcb_get_property(connection, 0, window, XCB_ATOM_WM_HINTS,
                                                 XCB_ATOM_WM_HINTS, 0, kHintWords),
                                "GetProperty WM_HINTS");
    if (reply && reply->format == 32) {
        const int words = std::min(xcb_get_property_value_length(reply.get()) / 4, kHintWords);
        std::memcpy(hints.data(), xcb_get_property_value(reply.get()), words * 4);
    }
    const std::uint32_t flags = urgent ? hints[0] | kUrgencyHint : hints[0] & ~kUrgencyHint;
    if (flags == hints[0]) {
        return;
    }
    hints[0] = flags;
    X11Check(
        connection,
        xcb_change_property_checked(connection, XCB_PROP_MODE_REPLACE, window, XCB_ATOM_WM_HINTS,
                                    XCB_ATOM_WM_HINTS, 32, kHintWords, hints.data()),
        "ChangeProperty WM_HINTS");
}

bool HasState(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t states,
              xcb_atom_t state) {
    const auto reply =
        X11Reply(connection, xcb_get_property_reply,
                 xcb_get_property(connection, 0, window, states, XCB_ATOM_ATOM, 0, 32),
                 "GetProperty _NET_WM_STATE");
    if (!reply || reply->format != 32) {
        return false;
    }
    const auto* atoms = static_cast<const xcb_atom_t*>(xcb_get_property_value(reply.get()));
    const int count = xcb_get_property_value_length(reply.get()) / 4;
    return std::find(atoms, atoms + count, state) != atoms + count;
}

bool IsMapped(xcb_connection_t* connection, xcb_window_t window) {
    const auto reply =
        X11Reply(connection, xcb_get_window_attributes_reply,
                 xcb_get_window_attributes(connection, window), "GetWindowAttributes");
    return reply && reply->map_state != XCB_MAP_STATE_UNMAPPED;
}

// The demands-attention state (EWMH). A window the window manager has mapped changes it by a
// request, which Qt's own alert sends as well, but before the window is mapped too, when window
// managers ignore it, and then not again; until the window manager maps it, the window states it
// in its own property, which the manager reads as it maps the window.
void SetDemandsAttention(xcb_connection_t* connection, xcb_window_t window, bool ask) {
    const xcb_atom_t states = X11Atom(connection, "_NET_WM_STATE");
    const xcb_atom_t attention = X11Atom(connection, "_NET_WM_STATE_DEMANDS_ATTENTION");
    if (HasState(connection, window, states, attention) == ask) {
        return;
    }
    if (IsMapped(connection, window)) {
        xcb_client_message_event_t event{};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 32;
        event.window = window;
        event.type = states;
        event.data.data32[0] = ask ? 1 : 0;  // add or remove
        event.data.data32[1] = attention;
        event.data.data32[3] = 1;  // from an application
        SendToRootWindow(connection, event);
    } else if (ask) {
        X11Check(connection,
                 xcb_change_property_checked(connection, XCB_PROP_MODE_APPEND, window, states,
                                             XCB_ATOM_ATOM, 32, 1, &attention),
                 "ChangeProperty _NET_WM_STATE");
    }
}

}  // namespace

bool X11HasFocus(WId window) {
    xcb_connection_t* connection = X11Connection();
    const auto focus = X11Reply(connection, xcb_get_input_focus_reply,
                                xcb_get_input_focus(connection), "GetInputFocus");
    // Qt gives the focus to the top-level window, which hands keys on to its widgets.
    return focus && focus->focus == window;
}

void X11AskForAttention(WId window, bool ask) {
    xcb_connection_t* connection = X11Connection();
    const auto id = static_cast<xcb_window_t>(window);
    SetDemandsAttention(connection, id, ask);
    SetUrgencyHint(connection, id, ask);
    xcb_flush(connection);
}
