#include "platform/x11/x11_stacking.h"

#include <xcb/xcb.h>

#include <QRegion>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "platform/x11/x11_connection.h"

namespace {

// The window's ancestor that is a child of the root window: the window manager's frame around it,
// or the window itself under a manager that adds none. XCB_WINDOW_NONE if it is gone.
xcb_window_t TopLevel(xcb_connection_t* connection, xcb_window_t window) {
    for (;;) {
        const auto tree = X11Reply(connection, xcb_query_tree_reply,
                                   xcb_query_tree(connection, window), "QueryTree");
        if (!tree) {
            return XCB_WINDOW_NONE;
        }
        if (tree->parent == tree->root) {
            return window;
        }
        window = tree->parent;
    }
}

// The top-levels that frame the windows the window manager manages (its client list): those it
// can stack the window above. Menus, tooltips, notifications and screen lockers are none of them.
std::set<xcb_window_t> ManagedTopLevels(xcb_connection_t* connection) {
    const auto clients = X11Reply(
        connection, xcb_get_property_reply,
        xcb_get_property(connection, 0, X11RootWindow(connection),
                         X11Atom(connection, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW, 0, 4096),
        "GetProperty _NET_CLIENT_LIST");
    std::set<xcb_window_t> topLevels;
    if (clients && clients->format == 32) {
        const auto* windows =
            static_cast<const xcb_window_t*>(xcb_get_property_value(clients.get()));
        const int count = xcb_get_property_value_length(clients.get()) / 4;
        for (int i = 0; i < count; ++i) {
            topLevels.insert(TopLevel(connection, windows[i]));
        }
    }
    return topLevels;
}

// The X server's time now, for a request that follows no event of the program's own: a property
// change reports it (ICCCM 2.1). It is asked on a connection of its own, whose events the
// toolkit does not read, on a window of its own that is never shown.
xcb_timestamp_t ServerTime() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const std::unique_ptr<xcb_connection_t, decltype(&xcb_disconnect)> closer(connection,
                                                                              &xcb_disconnect);
    if (const int failure = xcb_connection_has_error(connection); failure != 0) {
        qCWarning(lcX11, "no second connection to the X server (xcb error %d): a request dated now",
                  failure);
        return XCB_CURRENT_TIME;
    }
    const xcb_window_t window = xcb_generate_id(connection);
    const std::uint32_t eventMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    // The property's change is awaited only once the server has taken both requests.
    if (!X11Check(connection,
                  xcb_create_window_checked(connection, XCB_COPY_FROM_PARENT, window,
                                            X11RootWindow(connection), -1, -1, 1, 1, 0,
                                            XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT,
                                            XCB_CW_EVENT_MASK, &eventMask),
                  "CreateWindow for the server's time") ||
        !X11Check(connection,
                  xcb_change_property_checked(connection, XCB_PROP_MODE_APPEND, window,
                                              XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 8, 0, nullptr),
                  "ChangeProperty for the server's time")) {
        return XCB_CURRENT_TIME;
    }
    while (const auto event = TakeReply(xcb_wait_for_event(connection))) {
        if ((event->response_type & ~0x80) == XCB_PROPERTY_NOTIFY) {
            return reinterpret_cast<const xcb_property_notify_event_t*>(event.get())->time;
        }
    }
    return XCB_CURRENT_TIME;
}

}  // namespace

// The root window's children are the stacking order as the X server shows it, window manager frames
// (some override-redirect) and all: the stacking order that window managers publish can leave out
// their layers (fluxbox lists a fullscreen window below a window it keeps beneath it), and
// visibility events say nothing under a compositing manager, which keeps every window unobscured
// offscreen.
bool X11FullyCovered(WId id) {
    xcb_connection_t* connection = X11Connection();
    const auto window = static_cast<xcb_window_t>(id);
    const xcb_window_t topLevel = TopLevel(connection, window);
    const auto tree = X11Reply(connection, xcb_query_tree_reply,
                               xcb_query_tree(connection, X11RootWindow(connection)),
                               "QueryTree of the root window");
    const auto own = X11Reply(connection, xcb_get_geometry_reply,
                              xcb_get_geometry(connection, topLevel), "GetGeometry");
    const auto ownAttributes =
        X11Reply(connection, xcb_get_window_attributes_reply,
                 xcb_get_window_attributes(connection, window), "GetWindowAttributes");
    if (!tree || !own || !ownAttributes || ownAttributes->map_state != XCB_MAP_STATE_VIEWABLE) {
        return false;
    }
    const std::set<xcb_window_t> managed = ManagedTopLevels(connection);
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    const int count = xcb_query_tree_children_length(tree.get());
    const int ownIndex =
        static_cast<int>(std::find(children, children + count, topLevel) - children);
    // Every question at once, then the answers: one round trip, not one for each window.
    std::vector<std::pair<xcb_get_window_attributes_cookie_t, xcb_get_geometry_cookie_t>> above;
    for (int i = ownIndex + 1; i < count; ++i) {
        if (managed.contains(children[i])) {
            above.emplace_back(xcb_get_window_attributes(connection, children[i]),
                               xcb_get_geometry(connection, children[i]));
        }
    }
    QRegion uncovered(own->x, own->y, own->width + 2 * own->border_width,
                      own->height + 2 * own->border_width);
    for (const auto& [attributesCookie, geometryCookie] : above) {
        const auto attributes = X11Reply(connection, xcb_get_window_attributes_reply,
                                         attributesCookie, "GetWindowAttributes");
        const auto geometry =
            X11Reply(connection, xcb_get_geometry_reply, geometryCookie, "GetGeometry");
        if (attributes && geometry && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
            uncovered -=
                QRect(geometry->x, geometry->y, geometry->width + 2 * geometry->border_width,
                      geometry->height + 2 * geometry->border_width);
        }
    }
    return uncovered.isEmpty();
}

void X11RecallToFront(WId window) {
    xcb_connection_t* connection = X11Connection();
    RequestActivation(connection, static_cast<xcb_window_t>(window), ServerTime());
    xcb_flush(connection);
}
