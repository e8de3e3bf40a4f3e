#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QString>
#include <optional>

#include "platform/session/logout_news.h"

// Asks the desktop to hold back logging out while a reminder waits: through GNOME's session
// manager (GNOME's, MATE's) where it answers, else through the desktop portal
// (org.freedesktop.portal.Inhibit). The desktop shows the reason to whoever logs out. Every call
// but a release in the middle of a logout goes out without waiting for the answer, so a desktop
// that is slow or missing never holds the program up. Once GNOME's session manager holds it, its
// word that the session runs again after a logout is passed on.
class LogoutInhibitor : public LogoutNews {
public:
    explicit LogoutInhibitor(QString applicationId,
                             QDBusConnection bus = QDBusConnection::sessionBus());
    ~LogoutInhibitor() override;
    LogoutInhibitor(const LogoutInhibitor&) = delete;
    LogoutInhibitor& operator=(const LogoutInhibitor&) = delete;

    // Holds logging out back for `reason`, in place of any earlier hold.
    void Hold(const QString& reason);
    // Lets logging out go ahead; a hold still on its way is released as it arrives.
    void Release();
    // Lets a logout under way go ahead: returns once the desktop has let go, or after a moment
    // without its answer. The session manager weighs the holds as each program answers the
    // logout, and not again as one goes: a hold gone just after the answer would keep the logout
    // waiting for the manager's own time-out.
    void ReleaseBeforeAnswering();
    // Whether the desktop has answered that it holds logging out back.
    bool IsHeld() const { return portalHold_ || gnomeHold_; }
    // Whether the hold stands in GNOME's session manager, which lists the programs that hold
    // logging out back, each with its reason, and asks whoever logs out whether to go on.
    bool IsListedAtLogout() const { return gnomeHold_.has_value(); }

private:
    void LetGo(QDBus::CallMode mode);
    void SendRelease(const QDBusMessage& release, QDBus::CallMode mode);
    void AskPortal(const QString& reason, int request);
    void AskGnome(const QString& reason, int request);
    void ListenToGnome();
    bool Wanted(int request) const { return request == request_ && wanted_; }

    QString applicationId_;
    QDBusConnection bus_;
    // The number of the latest Hold; an answer to an older one is released as it arrives.
    int request_ = 0;
    bool wanted_ = false;
    std::optional<QDBusObjectPath> portalHold_;
    std::optional<uint> gnomeHold_;
    bool listeningToGnome_ = false;
};
