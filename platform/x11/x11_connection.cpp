/*
 * Reaches the X server over the toolkit's own connection and logs what the server refuses. A
 * message to the window manager starts in RequestActivation, goes through SendToRootWindow to
 * X11Check, and ends in TellX11Error if it was refused. The connection passed in must not be null,
 * which is what X11Connection gives when the program does not run on X11.
 */
#include "platform/x11/x11_connection.h"

#include <QGuiApplication>
#include <array>
#include <cstring>

// Critical is the least that prints unasked: the refusals it tells are warnings.
Q_LOGGING_CATEGORY(lcX11, "tadhkir.x11", QtCriticalMsg)

namespace {

// The core protocol's errors by their code, from 1 on.
constexpr std::array<const char*, 17> kCoreErrors{
    "BadRequest",  "BadValue",    "BadWindow",   "BadPixmap", "BadAtom",           "BadCursor",
    "BadFont",     "BadMatch",    "BadDrawable", "BadAccess", "BadAlloc",          "BadColormap",
    "BadGContext", "BadIDChoice", "BadName",     "BadLength", "BadImplementation",
};

}  // namespace

xcb_connection_t* X11Connection() {
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->connection() : nullptr;
}

void TellX11Error(xcb_generic_error_t* error, const char* request) {
    if (error == nullptr) {
        return;
    }
    // Holds the error until the function returns, as the log line below still reads it.
    const auto owned = TakeReply(error);
    const unsigned code = error->error_code;
    // Code 3 gives kCoreErrors[2], "BadWindow". Code 0 and codes above 17, such as those of
    // extensions, have no entry and read "an error".
    qCWarning(lcX11, "the X server refused %s: %s (error %u, request %u.%u, resource 0x%x)",
              request, code >= 1 && code <= kCoreErrors.size() ? kCoreErrors[code - 1] : "an error",
              code, unsigned{error->major_code}, unsigned{error->minor_code}, error->resource_id);
}

// Waits for the server's verdict, so it costs a round trip. The cookie must come from a _checked
// request: errors of unchecked ones go to the event queue instead.
bool X11Check(xcb_connection_t* connection, xcb_void_cookie_t cookie, const char* request) {
    xcb_generic_error_t* error = xcb_request_check(connection, cookie);
    TellX11Error(error, request);
    // TellX11Error has taken the error over, so only the pointer is compared here.
    return error == nullptr;
}

xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name) {
    const auto reply =
        X11Reply(connection, xcb_intern_atom_reply,
                 xcb_intern_atom(connection, 0, std::strlen(name), name), "InternAtom");
    // The 0 above has the server create a missing atom, so XCB_ATOM_NONE means that the request
    // itself failed.
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t X11RootWindow(xcb_connection_t* connection) {
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

// The server passes the event to the clients that selected one of these masks on the root, the
// window manager among them.
void SendToRootWindow(xcb_connection_t* connection, const xcb_client_message_event_t& event) {
    X11Check(connection,
             xcb_send_event_checked(connection, 0, X11RootWindow(connection),
                                    XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT |
                                        XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY |
                                        XCB_EVENT_MASK_PROPERTY_CHANGE,
                                    reinterpret_cast<const char*>(&event)),
             "SendEvent to the root window");
}

void RequestActivation(xcb_connection_t* connection, xcb_window_t window, xcb_timestamp_t time) {
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = X11Atom(connection, "_NET_ACTIVE_WINDOW");
    event.data.data32[0] = 1;  // from an application
    event.data.data32[1] = time;
    SendToRootWindow(connection, event);
}
