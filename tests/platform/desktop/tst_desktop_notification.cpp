#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QTest>
#include <optional>

#include "platform/desktop/desktop_notification.h"
#include "support/log_capture.h"

// The alert's notification where the desktop's notification server is missing or will not show
// it: a user who turns the program's logging on reads why, in the server's own words; and the
// choices made in it, as the server sends them.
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

// A server that shows every notification, numbering them from 1.
class ShowingServer : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    uint shown = 0;

public slots:
    QStringList GetCapabilities() { return {QStringLiteral("actions"), QStringLiteral("body")}; }
    uint Notify(const QString& /*appName*/, uint /*replacesId*/, const QString& /*appIcon*/,
                const QString& /*summary*/, const QString& /*body*/, const QStringList& /*actions*/,
                const QVariantMap& /*hints*/, int /*timeout*/) {
        return ++shown;
    }
    void CloseNotification(uint /*id*/) {}
};

// The server on a connection of its own, for as long as it lives.
template <typename Server>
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

    Server& Get() { return server_; }
    // Sends the server's signal to every listener.
    void Signal(const QString& name, const QVariantList& arguments) {
        QDBusMessage signal = QDBusMessage::createSignal(
            QStringLiteral("/org/freedesktop/Notifications"), kService, name);
        signal.setArguments(arguments);
        bus_.send(signal);
    }

private:
    QDBusConnection bus_;
    Server server_;
};

}  // namespace

class DesktopNotificationTest : public QObject {
    Q_OBJECT

private slots:
    void failureIsTold_data();
    void failureIsTold();
    void choicesAreTheShownNotifications_data();
    void choicesAreTheShownNotifications();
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

    std::optional<RunningServer<RefusingServer>> server;
    if (serverRuns) {
        server.emplace();
    }
    LogCapture log;
    DesktopNotification notification;
    notification.Show(QStringLiteral("إنتبــه"), QStringLiteral("موعد الطبيب"));
    QVERIFY2(log.Await(told), qPrintable(log.Lines().join(u'\n')));
}

void DesktopNotificationTest::choicesAreTheShownNotifications_data() {
    // What the server sends, in turn: "token TEXT", "action KEY", "closed", "another action KEY"
    // (for a notification of another program's), or "shown again" (the program shows a new one).
    QTest::addColumn<QStringList>("sent");
    // What the program is asked: "show TOKEN", "stop", "snooze".
    QTest::addColumn<QStringList>("requests");

    QTest::newRow("the notification itself, with the token handed before it")
        << QStringList{"token t1", "action default"} << QStringList{"show t1"};
    QTest::newRow("stop, then snooze")
        << QStringList{"action stop", "action snooze"} << QStringList{"stop", "snooze"};
    QTest::newRow("a token serves one choice")
        << QStringList{"token t1", "action default", "action default"}
        << QStringList{"show t1", "show "};
    QTest::newRow("another program's notification")
        << QStringList{"another action stop"} << QStringList{};
    QTest::newRow("a closed notification's choice")
        << QStringList{"closed", "action stop"} << QStringList{};
    QTest::newRow("a token of a notification closed is not the next one's")
        << QStringList{"token t1", "closed", "shown again", "action default"}
        << QStringList{"show "};
    QTest::newRow("a token of a notification replaced is not the next one's")
        << QStringList{"token t1", "shown again", "action default"} << QStringList{"show "};
}

void DesktopNotificationTest::choicesAreTheShownNotifications() {
    QFETCH(QStringList, sent);
    QFETCH(QStringList, requests);

    RunningServer<ShowingServer> server;
    DesktopNotification notification;
    QStringList asked;
    connect(&notification, &AlertNotification::showAlertRequested, this,
            [&asked](const QString& token) { asked << QStringLiteral("show ") + token; });
    connect(&notification, &AlertNotification::stopRequested, this,
            [&asked] { asked << QStringLiteral("stop"); });
    connect(&notification, &AlertNotification::snoozeRequested, this,
            [&asked] { asked << QStringLiteral("snooze"); });
    const auto show = [&] {
        const uint before = server.Get().shown;
        notification.Show(QStringLiteral("إنتبــه"), QStringLiteral("موعد الطبيب"));
        QTRY_COMPARE(server.Get().shown, before + 1);
    };
    // The bus keeps the order of what the server sends: its signals come before its answer to a
    // call made after them.
    const auto receive = [&] {
        QDBusPendingCallWatcher roundTrip(
            QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
                kService, QStringLiteral("/org/freedesktop/Notifications"), kService,
                QStringLiteral("GetCapabilities"))));
        QSignalSpy answered(&roundTrip, &QDBusPendingCallWatcher::finished);
        QVERIFY(answered.wait());
    };
    show();
    receive();

    for (const QString& step : sent) {
        const QString value = step.section(u' ', -1);
        const uint id = server.Get().shown;
        if (step.startsWith(QLatin1String("token"))) {
            server.Signal(QStringLiteral("ActivationToken"), {id, value});
        } else if (step.startsWith(QLatin1String("action"))) {
            server.Signal(QStringLiteral("ActionInvoked"), {id, value});
        } else if (step.startsWith(QLatin1String("another"))) {
            server.Signal(QStringLiteral("ActionInvoked"), {id + 100, value});
        } else if (step == QLatin1String("closed")) {
            server.Signal(QStringLiteral("NotificationClosed"), {id, 2u});
        } else {
            show();
        }
        receive();
    }
    QCOMPARE(asked, requests);
}

QTEST_GUILESS_MAIN(DesktopNotificationTest)
#include "tst_desktop_notification.moc"
