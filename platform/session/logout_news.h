#pragma once

#include <QObject>

// What a session manager that asks whoever logs out about the logout hold (GNOME's, MATE's) tells
// of the logout: it asks each program twice, first whether the session may end, then, once
// whoever logs out chose to go on, to end it; and it says when a logout is over with the session
// still running.
class LogoutNews : public QObject {
    Q_OBJECT

signals:
    // The logout is over, called off, and the session runs on: a later request is a new logout's.
    void sessionRunsAgain();
};
