#include "platform/session/session_logout.h"

#include <QSessionManager>

#include "platform/session/session_log.h"

bool QtSessionLogout::TakeTurn() {
    if (!manager_.allowsInteraction()) {
        qCInfo(lcSession, "the session manager gave the program no turn to ask about its reminder");
        return false;
    }
    return true;
}

// Qt tells of no message that ends the turn, but forgets the turn as one arrives. While it holds
// the turn it answers at once, and once it has forgotten it asks the session manager for nothing:
// the logout that let the program talk is over.
bool QtSessionLogout::TurnLasts() {
    return manager_.allowsInteraction();
}

void QtSessionLogout::CallOff() {
    manager_.cancel();
}

void QtSessionLogout::GoOn() {
    manager_.release();
}
