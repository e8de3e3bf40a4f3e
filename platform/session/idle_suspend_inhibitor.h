#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <functional>
#include <optional>

#include "platform/session/desktop_hold.h"

// Who on a desktop holds off suspending the computer when the user is away, for the programs that
// ask, and leaves the screen to blank and lock and the user free to suspend it.
enum class IdleSuspendKeeper {
    // KDE Plasma's PowerDevil, through org.freedesktop.PowerManagement.Inhibit.
    PowerManagement,
    // MATE's session manager, through org.gnome.SessionManager.
    SessionManager,
    // GNOME's and Cinnamon's session managers, through the same, where logind lets the user
    // suspend past the lock they take on it; on a logind that knows weak locks, it refuses a
    // strong one's owner too, and the menu's suspend and the power button stop working.
    SessionManagerWhereUserMaySuspend,
    // None: on Xfce the power manager's hold also keeps the screen from blanking and locking;
    // LXQt and bare window managers have none.
    Nobody,
};

// The keeper on the desktop that XDG_CURRENT_DESKTOP names ("KDE", "ubuntu:GNOME", "X-Cinnamon").
IdleSuspendKeeper IdleSuspendKeeperOf(const QString& currentDesktop);

// While a reminder waits or its alert rings, asks the desktop to hold off the automatic suspend,
// for a reason that the desktop shows among what keeps the computer awake. Never the screen's
// blanking and locking, nor the user's own suspend: where the desktop offers no hold that spares
// them, or refuses one, the log says that the computer may sleep through the reminder.
class IdleSuspendInhibitor : public QObject {
public:
    // `systemBus` is reached only where logind's word is needed.
    IdleSuspendInhibitor(
        const QString& applicationId, const QString& currentDesktop,
        QDBusConnection sessionBus = QDBusConnection::sessionBus(),
        const std::function<QDBusConnection()>& systemBus = &QDBusConnection::systemBus);

    // Holds off the idle suspend for `reason`, in place of any earlier hold.
    void Hold(const QString& reason);
    // Lets the computer sleep when idle again; a hold still on its way is released as it arrives.
    void Release();
    // Whether the desktop has answered that it holds the idle suspend off.
    bool IsHeld() const { return hold_.HeldBy().has_value(); }

private:
    void AskLogind(QDBusConnection systemBus);
    void TellUnheld(const QString& why) const;

    IdleSuspendKeeper keeper_;
    DesktopHold hold_;
    // Whether the session manager's lock on logind leaves the user free to suspend, once logind
    // has answered; a hold asked for before is taken when it answers.
    std::optional<bool> userMaySuspend_;
    std::optional<QString> heldFor_;
};
