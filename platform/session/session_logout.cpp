#include "platform/session/session_logout.h"

#include <QSessionManager>

bool QtSessionLogout::TakeTurn() {
    return manager_.allowsInteraction();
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
