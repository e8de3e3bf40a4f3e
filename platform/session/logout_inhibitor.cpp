#include "platform/session/logout_inhibitor.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

#include "platform/session/bus_failure.h"
#include "platform/session/session_log.h"

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
const QString kGnomeService = QStringLiteral("org.gnome.SessionManager");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");
// Both take 1 for logging out, of the things a session may be asked to hold back.
constexpr uint kInhibitLogout = 1;
// How long a release in the middle of a logout waits for the desktop's answer, in milliseconds.
constexpr int kReleaseAnswerWait = 2000;

QDBusMessage PortalClose(const QDBusObjectPath& hold) {
    return QDBusMessage::createMethodCall(kPortalService, hold.path(), kPortalRequest, "Close");
}

QDBusMessage GnomeUninhibit(uint cookie) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kGnomeService, kGnomePath, kGnomeService, "Uninhibit");
    call << cookie;
    return call;
}

}  // namespace

LogoutInhibitor::LogoutInhibitor(QString applicationId, QDBusConnection bus)
    : applicationId_(std::move(applicationId)), bus_(std::move(bus)) {}

LogoutInhibitor::~LogoutInhibitor() {
    Release();
}

void LogoutInhibitor::Hold(const QString& reason) {
    Release();
    wanted_ = true;
    if (bus_.isConnected()) {
        AskGnome(reason, request_);
    } else {
        qCWarning(lcSession, "no session bus: no desktop to hold logging out back");
    }
}

void LogoutInhibitor::Release() {
    LetGo(QDBus::NoBlock);
}

// Waits without running the program's event loop: nothing of the program's moves while it answers.
void LogoutInhibitor::ReleaseBeforeAnswering() {
    LetGo(QDBus::Block);
}

void LogoutInhibitor::LetGo(QDBus::CallMode mode) {
    ++request_;
    wanted_ = false;
    if (portalHold_) {
        SendRelease(PortalClose(*portalHold_), mode);
    }
    if (gnomeHold_) {
        SendRelease(GnomeUninhibit(*gnomeHold_), mode);
    }
    portalHold_.reset();
    gnomeHold_.reset();
}

// A release that fails leaves logging out held back until the program ends.
void LogoutInhibitor::SendRelease(const QDBusMessage& release, QDBus::CallMode mode) {
    const auto tell = [member = release.member()](const QString& why) {
        qCWarning(lcSession, "the desktop did not let go of the logout hold (%s): %s",
                  qUtf8Printable(member), qUtf8Printable(why));
    };
    if (mode == QDBus::NoBlock) {
        CallTellingFailure(bus_, release, this, tell);
        return;
    }
    const QDBusMessage answer = bus_.call(release, mode, kReleaseAnswerWait);
    if (answer.type() == QDBusMessage::ErrorMessage) {
        tell(BusFailure(QDBusError(answer)));
    }
}

void LogoutInhibitor::AskPortal(const QString& reason, int request) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kPortalService, kPortalPath, kPortalInhibit, "Inhibit");
    // No parent window: the main window is hidden while a reminder waits.
    call << QString() << kInhibitLogout << QVariantMap{{QStringLiteral("reason"), reason}};
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, request](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *answer;
                if (reply.isError()) {
                    qCWarning(lcSession, "no desktop holds logging out back: the portal: %s",
                              qUtf8Printable(BusFailure(reply.error())));
                } else if (Wanted(request)) {
                    portalHold_ = reply.value();
                } else {
                    SendRelease(PortalClose(reply.value()), QDBus::NoBlock);
                }
            });
}

void LogoutInhibitor::AskGnome(const QString& reason, int request) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kGnomeService, kGnomePath, kGnomeService, "Inhibit");
    call << applicationId_ << uint(0) << reason << kInhibitLogout;
    auto* watcher = new QDBusPendingCallWatcher(bus_.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, reason, request](QDBusPendingCallWatcher* answer) {
                answer->deleteLater();
                const QDBusPendingReply<uint> reply = *answer;
                if (reply.isError()) {
                    qCInfo(lcSession, "GNOME's session manager holds nothing back: %s",
                           qUtf8Printable(BusFailure(reply.error())));
                    if (Wanted(request)) {
                        AskPortal(reason, request);
                    }
                } else if (Wanted(request)) {
                    gnomeHold_ = reply.value();
                    ListenToGnome();
                } else {
                    SendRelease(GnomeUninhibit(reply.value()), QDBus::NoBlock);
                }
            });
}

// Qt D-Bus connects signals of the bus by name only. Any sender will do: naming the session
// manager's service would have Qt look up its owner and wait for the answer.
void LogoutInhibitor::ListenToGnome() {
    if (!listeningToGnome_) {
        listeningToGnome_ =
            bus_.connect(QString(), kGnomePath, kGnomeService, QStringLiteral("SessionRunning"),
                         this, SIGNAL(sessionRunsAgain()));
        if (!listeningToGnome_) {
            qCWarning(lcSession,
                      "cannot listen to GNOME's session manager: a logout called off goes unheard");
        }
    }
}
