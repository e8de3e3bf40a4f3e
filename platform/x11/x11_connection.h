#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

// The program's connection to its X server; nullptr on any other display, and on Qt's offscreen
// platform, which answers as X11 with no connection behind it.
xcb_connection_t* X11Connection();

// Owns a reply of the X server, which xcb leaves to the caller to free; null if none came.
template <class Reply>
std::unique_ptr<Reply, decltype(&std::free)> TakeReply(Reply* reply) {
    return {reply, &std::free};
}

// The atom of that name, XCB_ATOM_NONE if the server gives none.
xcb_atom_t X11Atom(xcb_connection_t* connection, const char* name);

xcb_window_t X11RootWindow(xcb_connection_t* connection);

// A client message to the root window, where the window manager and launchers take requests.
void SendToRootWindow(xcb_connection_t* connection, const xcb_client_message_event_t& event);

// Asks the window manager to activate the window, as an application's request dated `time`: a
// window manager that prevents focus stealing weighs that time against the user's last action
// elsewhere.
void RequestActivation(xcb_connection_t* connection, xcb_window_t window, xcb_timestamp_t time);
