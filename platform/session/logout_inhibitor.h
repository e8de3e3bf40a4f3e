#pragma once

#include <QDBusConnection>
#include <QString>

#include "platform/session/desktop_hold.h"
#include "platform/session/logout_news.h"

// Asks the desktop to hold back logging out while a reminder waits: through GNOME's session
// manager (GNOME's, MATE's) where it answers, else through the desktop portal
// (org.freedesktop.portal.Inhibit). The desktop shows the reason to whoever logs out. Once GNOME's
// session manager holds it, its word that the session runs again after a logout is passed on.
class LogoutInhibitor : public LogoutNews {
public:
    explicit LogoutInhibitor(const QString& applicationId,
                             QDBusConnection bus = QDBusConnection::sessionBus());

    // Holds logging out back for `reason`, in place of any earlier hold.
    void Hold(const QString& reason) { hold_.Hold(reason); }
    // Lets logging out go ahead; a hold still on its way is released as it arrives.
    void Release() { hold_.Release(); }
    // Lets a logout under way go ahead: returns once the desktop has let go, or after a moment
    // without its answer. The session manager weighs the holds as each program answers the
    // logout, and not again as one goes: a hold gone just after the answer would keep the logout
    // waiting for the manager's own time-out.
    void ReleaseBeforeAnswering() { hold_.ReleaseBeforeAnswering(); }
    // Whether the desktop has answered that it holds logging out back.
    bool IsHeld() const { return hold_.HeldBy().has_value(); }
    // Whether the hold stands in GNOME's session manager, which lists the programs that hold
    // logging out back, each with its reason, and asks whoever logs out whether to go on.
    bool IsListedAtLogout() const;

private:
    void ListenToGnome();

    QDBusConnection bus_;
    DesktopHold hold_;
    bool listeningToGnome_ = false;
};
