#include "platform/session/session_presence.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>

#include "platform/session/application_id.h"
#include "platform/session/bus_failure.h"
#include "platform/session/freedesktop_application.h"
#include "platform/session/session_log.h"

namespace {

const QString kServiceName = QLatin1String(kApplicationId);
// The object path that the freedesktop Application interface derives from the name.
const QString kObjectPath = u'/' + QString(kServiceName).replace(u'.', u'/');
const QString kInterface = QStringLiteral("org.freedesktop.Application");
// A program that holds the name but does not answer in this time is stuck, and starting anew is
// better than waiting for it. The bus's own default, as GLib's and KDE's applications wait: on a
// loaded machine the running program may take seconds to answer, and a second program of the
// user's own would be worse than the wait.
constexpr int kAnswerTimeoutMs = 25000;

}  // namespace

SessionPresence::SessionPresence(std::function<void(const LaunchToken&)> activate,
                                 QDBusConnection bus)
    : bus_(std::move(bus)),
      application_(std::make_unique<FreedesktopApplication>(std::move(activate))) {}

SessionPresence::~SessionPresence() {
    if (holdsName_) {
        bus_.unregisterService(kServiceName);
    }
    bus_.unregisterObject(kObjectPath);
}

SessionPresence::Claim SessionPresence::TakeName() {
    if (!bus_.isConnected()) {
        qCWarning(lcSession, "no session bus: a second start cannot find this one");
        return Claim::Unavailable;
    }
    // The object answers before the name is taken, so that a start racing this one finds it.
    if (!bus_.registerObject(kObjectPath, application_.get(), QDBusConnection::ExportAllSlots)) {
        qCWarning(lcSession, "the session bus would not offer the program at %s",
                  qUtf8Printable(kObjectPath));
        return Claim::Unavailable;
    }
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply =
        bus_.interface()->registerService(kServiceName, QDBusConnectionInterface::DontQueueService,
                                          QDBusConnectionInterface::DontAllowReplacement);
    holdsName_ = reply.isValid() && reply.value() == QDBusConnectionInterface::ServiceRegistered;
    if (holdsName_) {
        return Claim::Taken;
    }
    bus_.unregisterObject(kObjectPath);
    if (!reply.isValid()) {
        qCWarning(lcSession, "the session bus gave the program no name %s: %s",
                  qUtf8Printable(kServiceName), qUtf8Printable(BusFailure(reply.error())));
        return Claim::Unavailable;
    }
    qCInfo(lcSession, "another start of the program holds %s", qUtf8Printable(kServiceName));
    return Claim::HeldElsewhere;
}

bool SessionPresence::ActivateHolder(const LaunchToken& launch) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(kServiceName, kObjectPath, kInterface, "Activate");
    call << launch.PlatformData();
    const QDBusMessage answer = bus_.call(call, QDBus::Block, kAnswerTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage) {
        qCWarning(lcSession, "the program that holds %s did not come forward: %s",
                  qUtf8Printable(kServiceName), qUtf8Printable(BusFailure(QDBusError(answer))));
        return false;
    }
    return true;
}
