/*
 * Asks the desktop not to suspend an idle computer, in the way that suits that desktop. The
 * desktop's name picks a keeper, and the keeper picks the way that DesktopHold asks. For GNOME and
 * Cinnamon the constructor first sends logind a question, and a Hold that comes before the answer
 * only leaves its reason in heldFor_; the answer then calls Hold again. Release clears heldFor_,
 * so a late answer takes no hold. Where no hold can be had, the log says why.
 */
#include "platform/session/idle_suspend_inhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>

#include "platform/session/bus_failure.h"
#include "platform/session/gnome_session_manager.h"
#include "platform/session/session_log.h"

namespace {

const QString kPowerManagement = QStringLiteral("org.freedesktop.PowerManagement.Inhibit");
const QString kPowerManagementPath = QStringLiteral("/org/freedesktop/PowerManagement/Inhibit");
// GNOME's session manager's flag for suspending the computer.
constexpr uint kInhibitSuspend = 4;

DesktopHold::Way PowerManagementHold(const QString& applicationId) {
    return {QStringLiteral("the power manager"),
            [applicationId](const QString& reason) {
                QDBusMessage call = QDBusMessage::createMethodCall(
                    kPowerManagement, kPowerManagementPath, kPowerManagement, "Inhibit");
                // Only the program and the reason are sent: unlike the session manager's call,
                // this one has no window and no flags.
                call << applicationId << reason;
                return call;
            },
            [](const QVariant& answer) {
                QDBusMessage call = QDBusMessage::createMethodCall(
                    kPowerManagement, kPowerManagementPath, kPowerManagement, "UnInhibit");
                call << answer.toUInt();
                return call;
            }};
}

std::vector<DesktopHold::Way> WaysOf(IdleSuspendKeeper keeper, const QString& applicationId) {
    switch (keeper) {
        case IdleSuspendKeeper::PowerManagement:
            return {PowerManagementHold(applicationId)};
        case IdleSuspendKeeper::SessionManager:
        case IdleSuspendKeeper::SessionManagerWhereUserMaySuspend:
            return {GnomeSessionManagerHold(applicationId, kInhibitSuspend)};
        case IdleSuspendKeeper::Nobody:
            break;
    }
    // With no ways DesktopHold emits neither signal, so Hold reports this case itself.
    return {};
}

}  // namespace

IdleSuspendKeeper IdleSuspendKeeperOf(const QString& currentDesktop) {
    // The text may be a list with colons, and the first known name decides. "ubuntu:GNOME" passes
    // over "ubuntu" and gives SessionManagerWhereUserMaySuspend. Names are compared with their
    // case, so "gnome" is not known.
    for (const QString& desktop : currentDesktop.split(u':')) {
        if (desktop == u"KDE") {
            return IdleSuspendKeeper::PowerManagement;
        }
        if (desktop == u"MATE") {
            return IdleSuspendKeeper::SessionManager;
        }
        if (desktop == u"GNOME" || desktop == u"X-Cinnamon" || desktop == u"Cinnamon") {
            return IdleSuspendKeeper::SessionManagerWhereUserMaySuspend;
        }
    }
    return IdleSuspendKeeper::Nobody;
}

// hold_ is built from keeper_, so keeper_ has to be declared before it in the class.
IdleSuspendInhibitor::IdleSuspendInhibitor(const QString& applicationId,
                                           const QString& currentDesktop,
                                           QDBusConnection sessionBus,
                                           const std::function<QDBusConnection()>& systemBus)
    : keeper_(IdleSuspendKeeperOf(currentDesktop)),
      hold_(QStringLiteral("the idle suspend"), std::move(sessionBus),
            WaysOf(keeper_, applicationId)) {
    connect(&hold_, &DesktopHold::refused, this, [this](const QString& keeper, const QString& why) {
        TellUnheld(keeper + QLatin1String(" refused: ") + why);
    });
    // systemBus is a function so that the system bus is asked for only on the desktops that need
    // logind's answer.
    if (keeper_ == IdleSuspendKeeper::SessionManagerWhereUserMaySuspend) {
        AskLogind(systemBus());
    }
}

void IdleSuspendInhibitor::Hold(const QString& reason) {
    heldFor_ = reason;
    switch (keeper_) {
        case IdleSuspendKeeper::Nobody:
            TellUnheld(
                QStringLiteral("this desktop offers no hold that leaves the screen to lock"));
            return;
        case IdleSuspendKeeper::SessionManagerWhereUserMaySuspend:
            // userMaySuspend_ has three states: empty until logind answers, then true or false.
            if (!userMaySuspend_) {
                hold_.Release();  // taken once logind answers
                return;
            }
            // There is nothing to release here: for this keeper hold_ is asked only after a true
            // answer.
            if (!*userMaySuspend_) {
                TellUnheld(QStringLiteral(
                    "the session manager's lock on logind would keep the user from suspending"));
                return;
            }
            break;
        case IdleSuspendKeeper::PowerManagement:
        case IdleSuspendKeeper::SessionManager:
            break;
    }
    hold_.Hold(reason);
}

void IdleSuspendInhibitor::Release() {
    heldFor_.reset();
    hold_.Release();
}

// A logind that knows weak locks (systemd 257 on) refuses the owner of a strong one its own
// suspend, and GNOME's and Cinnamon's session managers take a strong one for every hold of the
// suspend; an older logind lets the owner through, and without logind nobody takes one.
void IdleSuspendInhibitor::AskLogind(QDBusConnection systemBus) {
    // Only whether logind knows this property matters; its value is not read.
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << QStringLiteral("org.freedesktop.login1.Manager")
         << QStringLiteral("BlockWeakInhibited");
    auto* watcher = new QDBusPendingCallWatcher(systemBus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                // An error counts as true, as without weak locks, or without logind, the hold does
                // not stop the user from suspending. An answer of whatever value counts as false,
                // and Hold then only logs why it takes none.
                userMaySuspend_ = answer->isError();
                if (answer->isError()) {
                    qCInfo(lcSession, "logind knows no weak locks: %s",
                           qUtf8Printable(BusFailure(answer->error())));
                }
                // A Hold came before the answer and returned without asking. Run again, it finds
                // userMaySuspend_ set and either takes the hold or logs why not.
                if (heldFor_) {
                    Hold(*heldFor_);
                }
            });
}

void IdleSuspendInhibitor::TellUnheld(const QString& why) const {
    qCWarning(lcSession, "the computer may sleep through the reminder: %s", qUtf8Printable(why));
}
