#include <QDBusConnection>
#include <QDBusContext>
#include <QTest>
#include <optional>

#include "platform/desktop/desktop_notification.h"
#include "support/log_capture.h"

// The alert's notification where the desktop's notification server is missing or will not show
// it: a user who turns the program's logging on reads why, in the server's own words.
namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kRefusal = QStringLiteral("org.example.Notifications.Error.Busy");
const QString kRefusalText = QStringLiteral("too many notifications");

// A server that answers what it can do, and refuses every notification.
class RefusingServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString& /*appName*/, uint /*replacesId*/, const QString& /*appIcon*/,
                const QString& /*summary*/, const QString& /*body*/, const QStringList& /*actions*/,
                const QVariantMap& /*hints*/, int /*timeout*/) {
        sendErrorReply(kRefusal, kRefusalText);
        return 0;
    }
};

// The server on a connection of its own, for as long as it lives.
class RunningServer {
public:
    RunningServer()
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                             QStringLiteral("server"))) {
        bus_.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server_,
                            QDBusConnection::ExportAllSlots);
        bus_.registerService(kService);
    }
    ~RunningServer() {
        bus_.unregisterService(kService);
        QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    }
    RunningServer(const RunningServer&) = delete;
    RunningServer& operator=(const RunningServer&) = delete;

private:
    QDBusConnection bus_;
    RefusingServer server_;
};

}  // namespace

class DesktopNotificationTest : public QObject {
    Q_OBJECT

private slots:
    void failureIsTold_data();
    void failureIsTold();
};

void DesktopNotificationTest::failureIsTold_data() {
    QTest::addColumn<bool>("serverRuns");
    QTest::addColumn<QStringList>("told");
    QTest::newRow("no notification server on the bus")
        << false
        << QStringList{"tadhkir.notification", "org.freedesktop.DBus.Error.ServiceUnknown"};
    QTest::newRow("a server that refuses the notification")
        << true << QStringList{"tadhkir.notification", kRefusal, kRefusalText};
}

void DesktopNotificationTest::failureIsTold() {
    QFETCH(bool, serverRuns);
    QFETCH(QStringList, told);

    std::optional<RunningServer> server;
    if (serverRuns) {
        server.emplace();
    }
    LogCapture log;
    DesktopNotification notification;
    notification.Show(QStringLiteral("إنتبــه"), QStringLiteral("موعد الطبيب"));
    QVERIFY2(log.Await(told), qPrintable(log.Lines().join(u'\n')));
}

QTEST_GUILESS_MAIN(DesktopNotificationTest)
#include "tst_desktop_notification.moc"
