/*
 * Builds the two calls with which a DesktopHold takes and gives up a hold of the session manager.
 */
#include "platform/session/gnome_session_manager.h"

#include <QDBusMessage>

DesktopHold::Way GnomeSessionManagerHold(const QString& applicationId, uint flags) {
    return {
        QStringLiteral("GNOME's session manager"),
        [applicationId, flags](const QString& reason) {
            // The argument types make up the call's signature, "susu", so the zero has to be a
            // uint: a plain 0 would go out as an int.
            QDBusMessage call = QDBusMessage::createMethodCall(
                kGnomeSessionManager, kGnomeSessionManagerPath, kGnomeSessionManager, "Inhibit");
            // No window: the main window is hidden while a reminder waits.
            call << applicationId << uint(0) << reason << flags;
            return call;
        },
        [](const QVariant& answer) {
            QDBusMessage call = QDBusMessage::createMethodCall(
                kGnomeSessionManager, kGnomeSessionManagerPath, kGnomeSessionManager, "Uninhibit");
            call << answer.toUInt();
            return call;
        }};
}
