#include <QDBusConnection>
#include <QTest>

#include "platform/session/idle_suspend_inhibitor.h"
#include "support/desktop_stand_ins.h"
#include "support/log_capture.h"

// The hold on the idle suspend against stand-ins for KDE's power manager, GNOME's session manager
// and logind, all served on the test's private bus, which stands in for the system bus too: which
// one each desktop is asked, what it holds and for how long, and the line that says so where none
// holds.
namespace {

const QString kUnheld = QStringLiteral("the computer may sleep through the reminder");

}  // namespace

class IdleSuspendInhibitorTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void holdsOnEachDesktop_data();
    void holdsOnEachDesktop();
    void releasedBeforeLogindAnswersHoldsNothing();
    void refusedOrMissing_data();
    void refusedOrMissing();
};

void IdleSuspendInhibitorTest::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
}

void IdleSuspendInhibitorTest::holdsOnEachDesktop_data() {
    QTest::addColumn<QString>("desktop");  // XDG_CURRENT_DESKTOP
    QTest::addColumn<Logind>("logind");
    QTest::addColumn<QString>("keeper");  // what holds, as the stand-ins record it; empty: none

    const QString powerManager = QStringLiteral("power manager: ");
    // Flag 4, suspending; never 8, idleness, which would keep the screen from locking.
    const QString sessionManager = QStringLiteral("session manager 4: ");
    QTest::newRow("KDE Plasma: PowerDevil") << "KDE" << Logind::WithWeakLocks << powerManager;
    QTest::newRow("MATE: its session manager, which takes no lock on logind")
        << "MATE" << Logind::WithWeakLocks << sessionManager;
    QTest::newRow("GNOME on a logind that lets the lock's owner suspend")
        << "ubuntu:GNOME" << Logind::WithoutWeakLocks << sessionManager;
    QTest::newRow("GNOME without logind") << "GNOME" << Logind::Missing << sessionManager;
    QTest::newRow("GNOME on a logind that knows weak locks: none, so that the user may suspend")
        << "GNOME" << Logind::WithWeakLocks << "";
    QTest::newRow("Cinnamon on a logind that lets the lock's owner suspend")
        << "X-Cinnamon" << Logind::WithoutWeakLocks << sessionManager;
    QTest::newRow("Cinnamon on a logind that knows weak locks")
        << "X-Cinnamon" << Logind::WithWeakLocks << "";
    QTest::newRow("Xfce: none, its power manager's would keep the screen unlocked")
        << "XFCE" << Logind::WithoutWeakLocks << "";
    QTest::newRow("LXQt: none to ask") << "LXQt" << Logind::WithoutWeakLocks << "";
    QTest::newRow("a bare window manager") << "" << Logind::WithoutWeakLocks << "";
}

// Held from the first hold to the release, the latest reason alone, with the flag for suspending
// alone where the session manager holds it.
void IdleSuspendInhibitorTest::holdsOnEachDesktop() {
    QFETCH(QString, desktop);
    QFETCH(Logind, logind);
    QFETCH(QString, keeper);

    IdleSuspendStandIns fake(logind);
    LogCapture log;
    TestBusIdleSuspendInhibitor inhibitor(desktop);
    fake.Settle();
    QVERIFY(fake.record.calls.isEmpty());

    const QString first = QStringLiteral("تذكيرك للساعة 10:00:00 ما زال ينتظر");
    const QString second = QStringLiteral("تذكيرك للساعة 10:10:00 ما زال ينتظر");
    for (const QString& reason : {first, second}) {
        inhibitor.Hold(reason);
        fake.Settle();
        QCOMPARE(fake.Holds(), keeper.isEmpty() ? QStringList() : QStringList(keeper + reason));
        QCOMPARE(inhibitor.IsHeld(), !keeper.isEmpty());
        QCOMPARE(log.Has({"tadhkir.session", kUnheld}), keeper.isEmpty());
    }
    inhibitor.Release();
    fake.Settle();
    QVERIFY(fake.Holds().isEmpty());
    QVERIFY(!inhibitor.IsHeld());
}

void IdleSuspendInhibitorTest::releasedBeforeLogindAnswersHoldsNothing() {
    IdleSuspendStandIns fake(Logind::WithoutWeakLocks);
    TestBusIdleSuspendInhibitor inhibitor(QStringLiteral("GNOME"));
    inhibitor.Hold(QStringLiteral("تذكيرك ينتظر"));
    inhibitor.Release();
    fake.Settle();
    QVERIFY(fake.record.calls.isEmpty());
}

void IdleSuspendInhibitorTest::refusedOrMissing_data() {
    QTest::addColumn<QString>("desktop");
    QTest::addColumn<bool>("served");
    QTest::addColumn<QString>("why");  // in the bus's words

    QTest::newRow("KDE's power manager missing")
        << "KDE" << false << "org.freedesktop.DBus.Error.ServiceUnknown";
    QTest::newRow("KDE's power manager refusing")
        << "KDE" << true << "org.freedesktop.DBus.Error.AccessDenied";
    QTest::newRow("MATE's session manager missing")
        << "MATE" << false << "org.freedesktop.DBus.Error.ServiceUnknown";
    QTest::newRow("MATE's session manager refusing")
        << "MATE" << true << "org.freedesktop.DBus.Error.AccessDenied";
}

void IdleSuspendInhibitorTest::refusedOrMissing() {
    QFETCH(QString, desktop);
    QFETCH(bool, served);
    QFETCH(QString, why);

    IdleSuspendStandIns fake(Logind::Missing, served, served);
    fake.record.refusing = true;
    LogCapture log;
    TestBusIdleSuspendInhibitor inhibitor(desktop);
    inhibitor.Hold(QStringLiteral("تذكيرك ينتظر"));
    QVERIFY2(log.Await({"tadhkir.session", kUnheld, why}), qPrintable(log.Lines().join(u'\n')));
    QVERIFY(!inhibitor.IsHeld());
    inhibitor.Release();
    fake.Settle();
    QVERIFY(fake.Holds().isEmpty());
}

QTEST_GUILESS_MAIN(IdleSuspendInhibitorTest)
#include "tst_idle_suspend_inhibitor.moc"
