#include "platform/x11/x11_launch.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

#include "platform/x11/x11_connection.h"

namespace {

// The time of the user's action that started the launch, which the startup id carries after
// "_TIME"; 0 when it carries none.
xcb_timestamp_t LaunchTime(const QString& startupId) {
    const qsizetype at = startupId.lastIndexOf(QLatin1String("_TIME"));
    return at < 0 ? XCB_CURRENT_TIME : startupId.mid(at + 5).toUInt();
}

// The startup-notification message that ends the launch: "remove: ID=…", sent to the root window
// in pieces of 20 bytes, the first of one kind and the rest of another.
void EndStartupSequence(xcb_connection_t* connection, const QString& startupId) {
    QString quoted = startupId;
    quoted.replace(u'\\', QLatin1String("\\\\")).replace(u'"', QLatin1String("\\\""));
    const QByteArray message = "remove: ID=\"" + quoted.toUtf8() + "\"";
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 8;
    event.window = X11RootWindow(connection);
    event.type = X11Atom(connection, "_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t continuation = X11Atom(connection, "_NET_STARTUP_INFO");
    constexpr qsizetype kPiece = sizeof(event.data.data8);
    // The closing NUL travels too.
    for (qsizetype sent = 0; sent <= message.size(); sent += kPiece) {
        std::memset(event.data.data8, 0, kPiece);
        std::memcpy(event.data.data8, message.constData() + sent,
                    std::min(kPiece, message.size() - sent));
        SendToRootWindow(connection, event);
        event.type = continuation;
    }
}

}  // namespace

void X11ActivateForLauncher(WId window, const QString& startupId) {
    xcb_connection_t* connection = X11Connection();
    const auto id = static_cast<xcb_window_t>(window);
    const QByteArray bytes = startupId.toUtf8();
    X11Check(connection,
             xcb_change_property_checked(
                 connection, XCB_PROP_MODE_REPLACE, id, X11Atom(connection, "_NET_STARTUP_ID"),
                 X11Atom(connection, "UTF8_STRING"), 8, bytes.size(), bytes.constData()),
             "ChangeProperty _NET_STARTUP_ID");
    if (const xcb_timestamp_t time = LaunchTime(startupId); time != XCB_CURRENT_TIME) {
        // Dated by the user's launch.
        RequestActivation(connection, id, time);
    }
    EndStartupSequence(connection, startupId);
    xcb_flush(connection);
}
