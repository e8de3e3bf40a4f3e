/*
 * Tests how a running program holds its name on the session bus and how launchers and later starts
 * reach it. A SessionPresence gets a callback and, where a test needs a separate party, a
 * connection of its own; TakeName() tells whether the name was free, and a D-Bus request to the
 * holder ends in the callback with a LaunchToken. The tests share one bus and one name, so they
 * rely on a presence giving the name up as it goes out of scope. Requests are answered on the
 * test's own thread, whose event loop has to run while one is pending.
 */
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QTest>

#include "platform/session/application_id.h"
#include "platform/session/session_presence.h"

// Runs on a session bus of its own (dbus-run-session). A second start is a second connection to
// the bus, which the bus tells apart from the first as it would another process. That the second
// start's own call reaches the first is tried with two processes: tests/system/single_instance.sh.
namespace {

const QString kName = QLatin1String(kApplicationId);
// The freedesktop rule: the name with its dots made slashes.
const QString kPath = u'/' + QString(kName).replace(u'.', u'/');

// Qt keeps connections by name, so repeated calls hand back the one already open as "second"
// rather than opening another.
QDBusConnection SecondConnection() {
    return QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("second"));
}

}  // namespace

class SessionPresenceTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void oneHolderAtATime();
    void everyRequestBringsTheProgramForward_data();
    void everyRequestBringsTheProgramForward();
    void launchTokenTravelsInPlatformData();
    void nobodyToActivate();
    void noBus();
};

// Qt Test skips the remaining tests when this one fails, so a missing bus shows as one clear
// message.
void SessionPresenceTest::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(), "run this test on a session bus");
}

void SessionPresenceTest::oneHolderAtATime() {
    {
        // The block destroys both objects before the third asks. The second was refused while the
        // first still lived, so the claim after the block succeeds only if the first's end freed
        // the name.
        SessionPresence first([](const LaunchToken&) {});
        QCOMPARE(first.TakeName(), SessionPresence::Claim::Taken);
        SessionPresence second([](const LaunchToken&) {}, SecondConnection());
        QCOMPARE(second.TakeName(), SessionPresence::Claim::HeldElsewhere);
    }
    // The first has gone and given the name back.
    SessionPresence third([](const LaunchToken&) {}, SecondConnection());
    QCOMPARE(third.TakeName(), SessionPresence::Claim::Taken);
}

void SessionPresenceTest::everyRequestBringsTheProgramForward_data() {
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<QString>("startupId");
    QTest::addColumn<QString>("activationToken");

    const QVariantMap x11{{QStringLiteral("desktop-startup-id"), QStringLiteral("x_TIME42")}};
    const QVariantMap wayland{{QStringLiteral("activation-token"), QStringLiteral("w")}};
    QTest::newRow("Activate from an X11 launcher") << "Activate" << QVariantList{x11} << "x_TIME42"
                                                   << "";
    QTest::newRow("Activate from a Wayland launcher") << "Activate" << QVariantList{wayland} << ""
                                                      << "w";
    QTest::newRow("Activate without a launcher") << "Activate" << QVariantList{QVariantMap{}} << ""
                                                 << "";
    // Open and ActivateAction carry the platform data as their last argument, after the file list
    // or after the action's name and parameters.
    QTest::newRow("Open") << "Open"
                          << QVariantList{QStringList{QStringLiteral("file:///tmp/a")}, x11}
                          << "x_TIME42"
                          << "";
    QTest::newRow("ActivateAction")
        << "ActivateAction" << QVariantList{QStringLiteral("show"), QVariantList{}, wayland} << ""
        << "w";
}

void SessionPresenceTest::everyRequestBringsTheProgramForward() {
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    QFETCH(QString, startupId);
    QFETCH(QString, activationToken);

    // Declared before the presence, whose callback writes to them by reference, so they outlive
    // it.
    int activations = 0;
    LaunchToken received;
    SessionPresence presence([&](const LaunchToken& launch) {
        ++activations;
        received = launch;
    });
    QCOMPARE(presence.TakeName(), SessionPresence::Claim::Taken);

    QDBusMessage request = QDBusMessage::createMethodCall(
        kName, kPath, QStringLiteral("org.freedesktop.Application"), method);
    request.setArguments(arguments);
    // Sent without blocking: the presence answers on this same thread, so a blocking call would
    // hold up the event loop that has to produce the reply. QTRY_VERIFY runs that loop while it
    // waits.
    const QDBusPendingCall call = SecondConnection().asyncCall(request);
    QTRY_VERIFY(call.isFinished());
    QVERIFY2(!call.isError(), qPrintable(call.error().message()));
    QCOMPARE(activations, 1);
    QCOMPARE(received.startupId, startupId);
    QCOMPARE(received.activationToken, activationToken);
}

// A second start hands its token on in the form the running program reads.
void SessionPresenceTest::launchTokenTravelsInPlatformData() {
    const LaunchToken launch{QStringLiteral("id_TIME7"), QStringLiteral("token")};
    const LaunchToken arrived = LaunchToken::FromPlatformData(launch.PlatformData());
    QCOMPARE(arrived.startupId, launch.startupId);
    QCOMPARE(arrived.activationToken, launch.activationToken);
    QVERIFY(LaunchToken{}.PlatformData().isEmpty());
}

void SessionPresenceTest::nobodyToActivate() {
    SessionPresence alone([](const LaunchToken&) {}, SecondConnection());
    QVERIFY(!alone.ActivateHolder({}));
}

void SessionPresenceTest::noBus() {
    SessionPresence presence(
        [](const LaunchToken&) {},
        QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"),
                                      QStringLiteral("nowhere")));
    // A failed connection is told apart from a name held by someone else.
    QCOMPARE(presence.TakeName(), SessionPresence::Claim::Unavailable);
}

QTEST_GUILESS_MAIN(SessionPresenceTest)
#include "tst_session_presence.moc"
