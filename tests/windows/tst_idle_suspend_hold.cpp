#include <QDBusConnection>

#include "support/desktop_stand_ins.h"
#include "window_test.h"

// The computer kept awake for a reminder: the whole program, its idle suspend held through its own
// inhibitor by stand-ins for each desktop's services, step by step from the press of start to the
// end of the alert or of the reminder, and what is held after each step.
namespace {

// What the user, the session or the system does.
enum class Step {
    Start,              // at 09:00:00, for 09:00:05
    StartAgain,         // brought back from the tray and set anew, for 09:00:07
    Launch,             // the program started again, which brings the running one forward
    Ring,               // its time comes: the alert opens
    Snooze,             // put off from the notification at 09:00:10
    SendAway,           // the alert sent away, in the row's way
    Cancel,             // the tray's «cancel the reminder»
    ExitKept,           // exit, and the reminder kept
    ExitAnyway,         // exit, and the reminder let go
    ExitWhileRings,     // the tray's exit while the alert is open
    LogoutDesktopAsks,  // a request to log out, where the desktop asks about the hold
    LogoutKept,         // a request to log out, the program asks, and the reminder kept
    LogoutExit,         // …and the reminder let go
    HangUp,
    Terminate,
};

// A step, and the time of the reminder that keeps the computer awake after it; empty: none.
struct Held {
    Step step;
    QString time;
};
using Steps = QList<Held>;

QString Reason(const QString& time) {
    return QStringLiteral("تذكيرك للساعة \u2066%1\u2069 ما زال ينتظر").arg(time);
}

void Take(ProgramUnderTest& program, Step step, Dismissal dismissal) {
    FakeServices& services = program.services;
    Form1& main = program.host.Instance<Form1>();
    ReminderTray& tray = main.Tray();
    FakeLogout logout;
    switch (step) {
        case Step::Start:
            services.SetWallClock(QStringLiteral("0 09:00:00"));
            QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
            break;
        case Step::StartAgain:
            emit tray.showWindowRequested();
            QVERIFY(program.Arm(QStringLiteral("09:00:07"), QStringLiteral("موعد")));
            break;
        case Step::Launch:
            main.BringForward(LaunchToken{});
            break;
        case Step::Ring:
            services.clockText = tray.Time();
            QVERIFY(program.TickMain("Timer1") && program.TickMain("Timer2"));
            QVERIFY(program.AlertLoaded());
            PassAlertsFirstMoment(program);
            break;
        case Step::Snooze:
            services.clockText = QStringLiteral("09:00:10");
            emit services.notification.snoozeRequested();
            break;
        case Step::SendAway:
            Dismiss(program, dismissal);
            QVERIFY(!program.AlertLoaded());
            break;
        case Step::Cancel:
            emit tray.cancelRequested();
            break;
        case Step::ExitKept:
        case Step::ExitAnyway:
        case Step::ExitWhileRings:
            services.answer = step == Step::ExitKept ? Answer::Decline : Answer::Proceed;
            emit tray.exitRequested();
            QCOMPARE(services.ended.has_value(), step != Step::ExitKept);
            break;
        case Step::LogoutDesktopAsks:
            services.desktopAsksAtLogout = true;
            main.Session_Logout(logout);
            break;
        case Step::LogoutKept:
        case Step::LogoutExit:
            services.answer = step == Step::LogoutKept ? Answer::Decline : Answer::Proceed;
            main.Session_Logout(logout);
            QCOMPARE(services.ended.has_value(), step == Step::LogoutExit);
            break;
        case Step::HangUp:
            main.Program_Signal(EndingSignal::HangUp);
            break;
        case Step::Terminate:
            main.Program_Signal(EndingSignal::Terminate);
            break;
    }
}

// A desktop as the program tells it apart, and what holds the idle suspend off there.
struct Desktop {
    const char* name;
    QString currentDesktop;
    Logind logind;
    QString keeper;  // as the stand-ins record a hold; empty: none
};

}  // namespace

Q_DECLARE_METATYPE(Held)
Q_DECLARE_METATYPE(Steps)

class IdleSuspendHoldTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void heldWhileWaitingAndRinging_data();
    void heldWhileWaitingAndRinging();
};

void IdleSuspendHoldTest::initTestCase() {
    QVERIFY2(QDBusConnection::sessionBus().isConnected(),
             "no session bus: run under dbus-run-session");
}

void IdleSuspendHoldTest::heldWhileWaitingAndRinging_data() {
    QTest::addColumn<QString>("currentDesktop");
    QTest::addColumn<Logind>("logind");
    QTest::addColumn<QString>("keeper");
    QTest::addColumn<Steps>("steps");
    QTest::addColumn<Dismissal>("dismissal");

    const QString first = QStringLiteral("09:00:05");
    const QString again = QStringLiteral("09:00:07");
    const QString snoozed = QStringLiteral("09:10:10");
    struct Story {
        QString name;
        Steps steps;
        Dismissal dismissal = Dismissal::NotificationStop;
    };
    std::vector<Story> stories;
    for (const auto& [way, dismissal] :
         {std::pair("a click on its background", Dismissal::Background),
          std::pair("a click on its message", Dismissal::Message),
          std::pair("a close request", Dismissal::CloseRequest),
          std::pair("Escape", Dismissal::Escape), std::pair("Return", Dismissal::Return),
          std::pair("keypad Enter", Dismissal::KeypadEnter),
          std::pair("its notification", Dismissal::NotificationStop),
          std::pair("the tray", Dismissal::TrayStop)}) {
        stories.push_back({QStringLiteral("set, set anew, rung, sent away by ") + way,
                           {{Step::Start, first},
                            {Step::StartAgain, again},
                            {Step::Ring, again},
                            {Step::SendAway, {}}},
                           dismissal});
    }
    stories.push_back({QStringLiteral("put off, rung again, sent away"),
                       {{Step::Start, first},
                        {Step::Ring, first},
                        {Step::Snooze, snoozed},
                        {Step::Ring, snoozed},
                        {Step::SendAway, {}}}});
    stories.push_back({QStringLiteral("started again, then cancelled from the tray"),
                       {{Step::Start, first}, {Step::Launch, first}, {Step::Cancel, {}}}});
    stories.push_back({QStringLiteral("exit: the reminder kept, then let go"),
                       {{Step::Start, first}, {Step::ExitKept, first}, {Step::ExitAnyway, {}}}});
    stories.push_back({QStringLiteral("exit while the alert rings"),
                       {{Step::Start, first}, {Step::Ring, first}, {Step::ExitWhileRings, {}}}});
    stories.push_back(
        {QStringLiteral("logout where the desktop asks: asked once, then again"),
         {{Step::Start, first}, {Step::LogoutDesktopAsks, first}, {Step::LogoutDesktopAsks, {}}}});
    stories.push_back({QStringLiteral("logout where the program asks: kept, then let go"),
                       {{Step::Start, first}, {Step::LogoutKept, first}, {Step::LogoutExit, {}}}});
    stories.push_back({QStringLiteral("signals: a hang-up, then the end"),
                       {{Step::Start, first}, {Step::HangUp, first}, {Step::Terminate, {}}}});

    const QString powerManager = QStringLiteral("power manager: ");
    const QString sessionManager = QStringLiteral("session manager 4: ");
    const std::vector<Desktop> desktops{
        {"KDE Plasma", QStringLiteral("KDE"), Logind::WithWeakLocks, powerManager},
        {"MATE", QStringLiteral("MATE"), Logind::WithWeakLocks, sessionManager},
        {"GNOME, logind before weak locks", QStringLiteral("GNOME"), Logind::WithoutWeakLocks,
         sessionManager},
        {"GNOME, logind with weak locks", QStringLiteral("GNOME"), Logind::WithWeakLocks, {}},
        {"Xfce", QStringLiteral("XFCE"), Logind::WithoutWeakLocks, {}},
    };
    for (const Desktop& desktop : desktops) {
        for (const Story& story : stories) {
            QTest::addRow("%s: %s", desktop.name, qPrintable(story.name))
                << desktop.currentDesktop << desktop.logind << desktop.keeper << story.steps
                << story.dismissal;
        }
    }
}

// Nothing is held before start; after each step, what the program asks to be held and what the
// desktop's service holds is the reminder's that waits or rings, by its time, or nothing.
void IdleSuspendHoldTest::heldWhileWaitingAndRinging() {
    QFETCH(QString, currentDesktop);
    QFETCH(Logind, logind);
    QFETCH(QString, keeper);
    QFETCH(Steps, steps);
    QFETCH(Dismissal, dismissal);

    IdleSuspendStandIns desktop(logind);
    ProgramUnderTest program;
    TestBusIdleSuspendInhibitor inhibitor(currentDesktop);
    program.services.idleSuspendDesktop = &inhibitor;
    desktop.Settle();
    QVERIFY(desktop.record.calls.isEmpty());

    for (const auto& [step, time] : std::as_const(steps)) {
        Take(program, step, dismissal);
        if (QTest::currentTestFailed()) {
            return;
        }
        desktop.Settle();
        const std::optional<QString> reason =
            time.isEmpty() ? std::nullopt : std::optional(Reason(time));
        QCOMPARE(program.services.idleSuspendHeldFor, reason);
        QCOMPARE(desktop.Holds(),
                 reason && !keeper.isEmpty() ? QStringList(keeper + *reason) : QStringList());
    }
}

QTEST_MAIN(IdleSuspendHoldTest)
#include "tst_idle_suspend_hold.moc"
