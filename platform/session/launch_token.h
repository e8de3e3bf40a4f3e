#pragma once

#include <QString>
#include <QVariantMap>

// What a launcher hands the program it starts, so that the program's window may come forward
// and the launcher's busy cursor end: an X11 startup id or a Wayland activation token.
struct LaunchToken {
    QString startupId;        // DESKTOP_STARTUP_ID
    QString activationToken;  // XDG_ACTIVATION_TOKEN

    // This start's own. Read it before the display connection opens: Qt takes the variables
    // out of the environment then.
    static LaunchToken FromEnvironment();

    // A token that a desktop's part hands over with the user's choice in it (a notification
    // server's): the same text serves as a startup id on X11 and as an activation token on Wayland.
    static LaunchToken Handed(const QString& token);

    // As org.freedesktop.Application carries them in its platform data.
    static LaunchToken FromPlatformData(const QVariantMap& platformData);
    QVariantMap PlatformData() const;
};
