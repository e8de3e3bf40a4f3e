#pragma once

#include <QDBusConnection>
#include <QObject>
#include <functional>
#include <memory>

#include "platform/session/launch_token.h"

// The program's one place in a desktop session. The first start takes the application id as its
// name on the session bus and answers there as a freedesktop application; a later start finds it
// there and asks it to come forward instead of opening a second set of windows.
class SessionPresence {
public:
    enum class Claim {
        Taken,          // this program holds the name and answers to it
        HeldElsewhere,  // another start of the program holds it
        Unavailable,    // no session bus: the program runs on its own
    };

    // `activate` brings the program forward with the launcher's token; it runs for every
    // Activate, Open or ActivateAction that arrives over the bus.
    explicit SessionPresence(std::function<void(const LaunchToken&)> activate,
                             QDBusConnection bus = QDBusConnection::sessionBus());
    ~SessionPresence();
    SessionPresence(const SessionPresence&) = delete;
    SessionPresence& operator=(const SessionPresence&) = delete;

    // Offers the program's object on the bus, then takes the name if nobody holds it.
    Claim TakeName();

    // Asks the program that holds the name to come forward, handing it this start's launch token.
    // False when it does not answer within the bus's usual wait, or no longer holds the name.
    bool ActivateHolder(const LaunchToken& launch);

private:
    QDBusConnection bus_;
    std::unique_ptr<QObject> application_;
    bool holdsName_ = false;
};
