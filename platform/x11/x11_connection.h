#pragma once

#include <xcb/xcb.h>

#include <QLoggingCategory>
#include <cstdlib>
#include <memory>

// What the X server refused of the program's requests: tadhkir.x11, silent unless turned on.
Q_DECLARE_LOGGING_CATEGORY(lcX11)

// The program's connection to its X server; nullptr on any other display, and on Qt's offscreen
// platform, which answers as X11 with no connection behind it.
xcb_connection_t* X11Connection();

// Owns what xcb leaves to the caller to free (a reply, an event); null if none came.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> TakeReply(Reply* reply) {
    return {reply, &std::free};
}

// Tells the X server's refusal of `request`, and frees it; nothing for none.
void TellX11Error(xcb_generic_error_t* error, const char* request);

// Waits for the X server's reply to `request`, made as `cookie` and read with `replyTo`; null,
// with the server's refusal told, if none came.
template <class Reply, class Cookie>
std::unique_ptr<Reply, decltype(&std::free)> X11Reply(xcb_connection_t* connection,
                                                      Reply* (*replyTo)(xcb_connection_t*, Cookie,
                                                                        xcb_generic_error_t**),
                                                      Cookie cookie, const char* request) {
    xcb_generic_error_t* error = nullptr;
    auto reply = TakeReply(replyTo(connection, cookie, &error));
    TellX11Error(error, request);
    return reply;
}

// Waits until the X server has taken `request`, made with the _checked form that returned
// `cookie`; false, with the server's refusal told, where it did not.
bool X11Check(xcb_connection_t* connection, xcb_void_cookie_t cookie, const char* request);

// The atom of that name, XCB_ATOM_NONE if the server gives none.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);

xcb_window_t X11RootWindow(xcb_connection_t* connection);

// A client message to the root window, where the window manager and launchers take requests.
void SendToRootWindow(xcb_connection_t* connection, const xcb_client_message_event_t& event);

// Asks the window manager to activate the window, as an application's request dated `time`: a
// window manager that prevents focus stealing weighs that time against the user's last action
// elsewhere.
void RequestActivation(xcb_connection_t* connection, xcb_window_t window, xcb_timestamp_t time);
