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
#include "support/desktop_stand_ins.h"
#include "support/log_capture.h"

// The logout hold against stand-ins for the desktop portal and GNOME's session manager, served
// on a connection of their own to the test's private session bus.
namespace {

const QString kApplicationId = QStringLiteral("org.example.tadhkir");
const QString kHandlePath = QStringLiteral("/org/freedesktop/portal/desktop/request/1/hold");

class FakePortalRequest : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Request")

public:
    explicit FakePortalRequest(StandInRecord& record) : record_(record) {}

public slots:
    void Close() { record_.calls << QStringLiteral("Close"); }

private:
    StandInRecord& record_;
};

class FakePortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Inhibit")

public:
    explicit FakePortal(StandInRecord& record) : record_(record) {}

public slots:
    QDBusObjectPath Inhibit(const QString& window, uint flags, const QVariantMap& options) {
        record_.calls << QStringLiteral("Inhibit %1 %2 [%3]")
                             .arg(flags)
                             .arg(options.value(QStringLiteral("reason")).toString(), window);
        return QDBusObjectPath(kHandlePath);
    }

private:
    StandInRecord& record_;
};

enum class Desktop { Portal, Gnome, Both, Neither };

// The desktop's side of the bus, on its own connection.
class FakeDesktop {
public:
    explicit FakeDesktop(Desktop desktop)
        : standIns_(QStringLiteral("fake-desktop")),
          portal_(record),
          request_(record),
          gnome_(record) {
        if (desktop == Desktop::Portal || desktop == Desktop::Both) {
            standIns_.Bus().registerObject(kHandlePath, &request_, QDBusConnection::ExportAllSlots);
            standIns_.Serve(QStringLiteral("org.freedesktop.portal.Desktop"),
                            QStringLiteral("/org/freedesktop/portal/desktop"), portal_);
        }
        if (desktop == Desktop::Gnome || desktop == Desktop::Both) {
            standIns_.Serve(QStringLiteral("org.gnome.SessionManager"),
                            QStringLiteral("/org/gnome/SessionManager"), gnome_);
        }
    }

    // The stand-ins answer on `thread`'s event loop instead of the test's.
    void AnswerOn(QThread& thread) {
        portal_.moveToThread(&thread);
        request_.moveToThread(&thread);
        gnome_.moveToThread(&thread);
        standIns_.AnswerOn(thread);
    }

    void AwaitCaughtUp() { standIns_.AwaitCaughtUp(); }

    // GNOME's session manager says that the session runs again, as after a logout called off.
    void SayRunning() {
        standIns_.Bus().send(QDBusMessage::createSignal(QStringLiteral("/org/gnome/SessionManager"),
                                                        QStringLiteral("org.gnome.SessionManager"),
                                                        QStringLiteral("SessionRunning")));
    }

    StandInRecord record;

private:
    StandInBus standIns_;
    FakePortal portal_;
    FakePortalRequest request_;
    FakeGnomeSession gnome_;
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
bool AwaitCalls(StandInRecord& record, qsizetype count) {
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
