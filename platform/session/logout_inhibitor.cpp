#include "platform/session/logout_inhibitor.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

#include "platform/session/gnome_session_manager.h"
#include "platform/session/session_log.h"

namespace {

const QString kPortalService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kPortalInhibit = QStringLiteral("org.freedesktop.portal.Inhibit");
const QString kPortalRequest = QStringLiteral("org.freedesktop.portal.Request");
// Both take 1 for logging out, of the things a session may be asked to hold back.
constexpr uint kInhibitLogout = 1;
// The first way of asking, GNOME's session manager; the portal after it.
constexpr std::size_t kByGnome = 0;

DesktopHold::Way ThePortal() {
    return {
        QStringLiteral("the portal"),
        [](const QString& reason) {
            QDBusMessage call = QDBusMessage::createMethodCall(kPortalService, kPortalPath,
                                                               kPortalInhibit, "Inhibit");
            // No parent window: the main window is hidden while a reminder waits.
            call << QString() << kInhibitLogout << QVariantMap{{QStringLiteral("reason"), reason}};
            return call;
        },
        [](const QVariant& answer) {
            return QDBusMessage::createMethodCall(
                kPortalService, answer.value<QDBusObjectPath>().path(), kPortalRequest, "Close");
        }};
}

}  // namespace

LogoutInhibitor::LogoutInhibitor(const QString& applicationId, QDBusConnection bus)
    : bus_(bus),
      hold_(QStringLiteral("logging out"), bus,
            {GnomeSessionManagerHold(applicationId, kInhibitLogout), ThePortal()}) {
    connect(&hold_, &DesktopHold::held, this, [this](std::size_t way) {
        if (way == kByGnome) {
            ListenToGnome();
        }
    });
    connect(&hold_, &DesktopHold::refused, this, [](const QString& keeper, const QString& why) {
        qCWarning(lcSession, "no desktop holds logging out back: %s: %s", qUtf8Printable(keeper),
                  qUtf8Printable(why));
    });
}

bool LogoutInhibitor::IsListedAtLogout() const {
    return hold_.HeldBy() == kByGnome;
}

// Qt D-Bus connects signals of the bus by name only. Any sender will do: naming the session
// manager's service would have Qt look up its owner and wait for the answer.
void LogoutInhibitor::ListenToGnome() {
    if (!listeningToGnome_) {
        listeningToGnome_ =
            bus_.connect(QString(), kGnomeSessionManagerPath, kGnomeSessionManager,
                         QStringLiteral("SessionRunning"), this, SIGNAL(sessionRunsAgain()));
        if (!listeningToGnome_) {
            qCWarning(lcSession,
                      "cannot listen to GNOME's session manager: a logout called off goes unheard");
        }
    }
}
