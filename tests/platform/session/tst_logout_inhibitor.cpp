#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <memory>

#include "platform/session/logout_inhibitor.h"
#include "support/log_capture.h"

// The logout hold against stand-ins for the desktop portal and GNOME's session manager, served
// on a connection of their own to the test's private session bus.
namespace {

const QString kApplicationId = QStringLiteral("org.example.tadhkir");
const QString kHandlePath = QStringLiteral("/org/freedesktop/portal/desktop/request/1/hold");

// What the stand-ins were asked, in order: "Inhibit <flags> <reason>", "Close", "Uninhibit 7".
class Record {
public:
    QStringList calls;
    void Add(const QString& call) { calls << call; }
};

class FakePortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    explicit FakePortalRequest(Record& record) : record_(record) {}

public slots:
    void Close() { record_.Add(QStringLiteral("Close")); }

private:
    Record& record_;
};

class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit FakePortal(Record& record) : record_(record) {}

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options) {
        record_.Add(QStringLiteral("Inhibit %1 %2 [%3]")
                        .arg(flags)
                        .arg(options.value(QStringLiteral("reason")).toString(), window));
        return QDBusObjectPath(kHandlePath);
    }

private:
    Record& record_;
};

// Answers at once, after whatever came before it from the same connection.
class Echo : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.example.Echo")

public slots:
    void Ping() {}
};

class FakeGnomeSession : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.gnome.SessionManager")

public:
    explicit FakeGnomeSession(Record& record) : record_(record) {}

public slots:
    uint Inhibit(const QString& appId, uint toplevelXid, const QString& reason, uint flags) {
        record_.Add(QStringLiteral("Inhibit %1 %2 %3 %4")
                        .arg(appId)
                        .arg(toplevelXid)
                        .arg(reason)
                        .arg(flags));
        return 7;
    }
    void Uninhibit(uint cookie) { record_.Add(QStringLiteral("Uninhibit %1").arg(cookie)); }

private:
    Record& record_;
};

enum class Desktop { Portal, Gnome, Both, Neither };

// The desktop's side of the bus, on its own connection.
class FakeDesktop {
public:
    explicit FakeDesktop(Desktop desktop)
        : bus_(QDBusConnection::connectToBus(QDBusConnection::SessionBus, name_)),
          portal_(record),
          request_(record),
          gnome_(record) {
        bus_.registerObject(kEchoPath, &echo_, QDBusConnection::ExportAllSlots);
        if (desktop == Desktop::Portal || desktop == Desktop::Both) {
            bus_.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), &portal_,
                                QDBusConnection::ExportAllSlots);
            bus_.registerObject(kHandlePath, &request_, QDBusConnection::ExportAllSlots);
            bus_.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
        }
        if (desktop == Desktop::Gnome || desktop == Desktop::Both) {
            bus_.registerObject(QStringLiteral("/org/gnome/SessionManager"), &gnome_,
                                QDBusConnection::ExportAllSlots);
            bus_.registerService(QStringLiteral("org.gnome.SessionManager"));
        }
    }
    ~FakeDesktop() {
        bus_.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        bus_.unregisterService(QStringLiteral("org.gnome.SessionManager"));
        QDBusConnection::disconnectFromBus(name_);
    }

    // The stand-ins answer on `thread`'s event loop instead of the test's.
    void AnswerOn(QThread& thread) {
        portal_.moveToThread(&thread);
        request_.moveToThread(&thread);
        gnome_.moveToThread(&thread);
        echo_.moveToThread(&thread);
    }

    // Returns once the stand-ins have taken every call that the program's connection sent them
    // so far: the bus keeps the order of what one connection sends, and they answer in order.
    void AwaitCaughtUp() {
        QDBusPendingCall pending =
            QDBusConnection::sessionBus().asyncCall(QDBusMessage::createMethodCall(
                bus_.baseService(), kEchoPath, QStringLiteral("org.example.Echo"),
                QStringLiteral("Ping")));
        QDBusPendingCallWatcher watcher(pending);
        QSignalSpy answered(&watcher, &QDBusPendingCallWatcher::finished);
        QVERIFY(pending.isFinished() || answered.wait(5000));
        QVERIFY(!pending.isError());
    }

    // GNOME's session manager says that the session runs again, as after a logout called off.
    void SayRunning() {
        bus_.send(QDBusMessage::createSignal(QStringLiteral("/org/gnome/SessionManager"),
                                             QStringLiteral("org.gnome.SessionManager"),
                                             QStringLiteral("SessionRunning")));
    }

    Record record;

private:
    const QString name_ = QStringLiteral("fake-desktop");
    const QString kEchoPath = QStringLiteral("/echo");
    QDBusConnection bus_;
    FakePortal portal_;
    FakePortalRequest request_;
    FakeGnomeSession gnome_;
    Echo echo_;
};

// The desktop answering from a thread of its own, as from a process of its own: a call that waits
// for its answer without running the test's event loop gets it all the same.
class DesktopThread {
public:
    explicit DesktopThread(FakeDesktop& desktop) {
        desktop.AnswerOn(thread_);
        thread_.start();
    }
    ~DesktopThread() {
        thread_.quit();
        thread_.wait();
    }
    DesktopThread(const DesktopThread&) = delete;
    DesktopThread& operator=(const DesktopThread&) = delete;

private:
    QThread thread_;
};

// Waits until the stand-ins have been asked `count` things in all.
bool AwaitCalls(Record& record, qsizetype count) {
    return QTest::qWaitFor([&] { return record.calls.size() >= count; }, 5000);
}

// Waits until the desktop's answer is in: the hold stands.
bool AwaitHeld(const LogoutInhibitor& inhibitor) {
    return QTest::qWaitFor([&] { return inhibitor.IsHeld(); }, 5000);
}

}  // namespace

Q_DECLARE_METATYPE(Desktop)

class LogoutInhibitorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsAndReleases_data();
    void holdsAndReleases();
    void releasedBeforeTheAnswerLetsGoAsItArrives();
    void releasedInALogoutIsGoneOnReturn_data();
    void releasedInALogoutIsGoneOnReturn();
    void theSessionRunningAgainIsPassedOn();
    void aNewReasonReplacesTheHold_data();
    void aNewReasonReplacesTheHold();
    void noDesktopToAskIsNoFailure();
};

void LogoutInhibitorTest::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
}

void LogoutInhibitorTest::holdsAndReleases_data() {
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<bool>("listed");

    const QStringList gnome{"Inhibit org.example.tadhkir 0 تذكيرك ينتظر 1", "Uninhibit 7"};
    QTest::newRow("GNOME's session manager, which lists the hold at logout")
        << Desktop::Gnome << gnome << true;
    QTest::newRow("GNOME's session manager rather than the portal")
        << Desktop::Both << gnome << true;
    QTest::newRow(
        "the portal where no GNOME session manager answers: the flag for logging out, "
        "no parent window, nothing known of a list")
        << Desktop::Portal << QStringList{"Inhibit 1 تذكيرك ينتظر []", "Close"} << false;
}

void LogoutInhibitorTest::holdsAndReleases() {
    QFETCH(Desktop, desktop);
    QFETCH(QStringList, expected);
    QFETCH(bool, listed);

    FakeDesktop fake(desktop);
    LogoutInhibitor inhibitor(kApplicationId);
    QVERIFY(!inhibitor.IsListedAtLogout());
    inhibitor.Hold(QStringLiteral("تذكيرك ينتظر"));
    QVERIFY(AwaitHeld(inhibitor));
    QCOMPARE(fake.record.calls, expected.mid(0, 1));
    QCOMPARE(inhibitor.IsListedAtLogout(), listed);
    inhibitor.Release();
    QVERIFY(!inhibitor.IsHeld());
    QVERIFY(!inhibitor.IsListedAtLogout());
    QVERIFY(AwaitCalls(fake.record, 2));
    QCOMPARE(fake.record.calls, expected);
}

// The first asked: GNOME's session manager.
void LogoutInhibitorTest::releasedBeforeTheAnswerLetsGoAsItArrives() {
    FakeDesktop fake(Desktop::Both);
    LogoutInhibitor inhibitor(kApplicationId);
    inhibitor.Hold(QStringLiteral("تذكيرك ينتظر"));
    inhibitor.Release();
    QVERIFY(AwaitCalls(fake.record, 2));
    QCOMPARE(fake.record.calls,
             QStringList({"Inhibit org.example.tadhkir 0 تذكيرك ينتظر 1", "Uninhibit 7"}));
}

void LogoutInhibitorTest::releasedInALogoutIsGoneOnReturn_data() {
    QTest::addColumn<Desktop>("desktop");
    QTest::addColumn<QString>("release");
    QTest::newRow("GNOME's session manager") << Desktop::Gnome << QStringLiteral("Uninhibit 7");
    QTest::newRow("the portal") << Desktop::Portal << QStringLiteral("Close");
}

// The session manager has the release before the program answers the logout, which it does as
// soon as the call returns.
void LogoutInhibitorTest::releasedInALogoutIsGoneOnReturn() {
    QFETCH(Desktop, desktop);
    QFETCH(QString, release);

    FakeDesktop fake(desktop);
    const DesktopThread answering(fake);
    LogoutInhibitor inhibitor(kApplicationId);
    inhibitor.Hold(QStringLiteral("تذكيرك ينتظر"));
    QVERIFY(AwaitHeld(inhibitor));
    inhibitor.ReleaseBeforeAnswering();
    QCOMPARE(fake.record.calls.size(), 2);
    QCOMPARE(fake.record.calls.last(), release);
    QVERIFY(!inhibitor.IsHeld());
}

void LogoutInhibitorTest::theSessionRunningAgainIsPassedOn() {
    FakeDesktop fake(Desktop::Gnome);
    LogoutInhibitor inhibitor(kApplicationId);
    const QSignalSpy runsAgain(&inhibitor, &LogoutNews::sessionRunsAgain);
    inhibitor.Hold(QStringLiteral("تذكيرك ينتظر"));
    QVERIFY(AwaitHeld(inhibitor));
    // A round trip on the inhibitor's connection: the bus has its wish to listen before the word.
    QVERIFY(QDBusConnection::sessionBus().interface()->isServiceRegistered(
        QStringLiteral("org.gnome.SessionManager")));
    fake.SayRunning();
    QTRY_COMPARE(runsAgain.count(), 1);
}

void LogoutInhibitorTest::aNewReasonReplacesTheHold_data() {
    QTest::addColumn<bool>("answeredFirst");
    QTest::newRow("the first hold standing") << true;
    QTest::newRow("the first answer still on its way") << false;
}

void LogoutInhibitorTest::aNewReasonReplacesTheHold() {
    QFETCH(bool, answeredFirst);

    FakeDesktop fake(Desktop::Portal);
    LogoutInhibitor inhibitor(kApplicationId);
    inhibitor.Hold(QStringLiteral("الأول"));
    QVERIFY(answeredFirst ? AwaitHeld(inhibitor) : AwaitCalls(fake.record, 1));
    inhibitor.Hold(QStringLiteral("الثاني"));
    QVERIFY(AwaitCalls(fake.record, 3));
    QVERIFY(AwaitHeld(inhibitor));
    // The first goes as soon as its answer is in, which may come after the second is asked for.
    QStringList calls = fake.record.calls;
    if (!answeredFirst) {
        calls.sort();
    }
    QCOMPARE(calls, answeredFirst
                        ? QStringList({"Inhibit 1 الأول []", "Close", "Inhibit 1 الثاني []"})
                        : QStringList({"Close", "Inhibit 1 الأول []", "Inhibit 1 الثاني []"}));
    fake.AwaitCaughtUp();  // and nothing else followed
    QCOMPARE(fake.record.calls.size(), 3);
}

// Both asked in turn, and the last answer that nobody is there told in the bus's words.
void LogoutInhibitorTest::noDesktopToAskIsNoFailure() {
    FakeDesktop fake(Desktop::Neither);
    LogCapture log;
    LogoutInhibitor inhibitor(kApplicationId);
    inhibitor.Hold(QStringLiteral("تذكيرك ينتظر"));
    QVERIFY2(log.Await({"tadhkir.session", "portal", "org.freedesktop.DBus.Error.ServiceUnknown"}),
             qPrintable(log.Lines().join(u'\n')));
    QVERIFY(!inhibitor.IsHeld());
    inhibitor.Release();
    QVERIFY(fake.record.calls.isEmpty());
}

QTEST_GUILESS_MAIN(LogoutInhibitorTest)
#include "tst_logout_inhibitor.moc"
