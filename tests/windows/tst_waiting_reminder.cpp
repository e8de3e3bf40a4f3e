#include <QMenu>
#include <QSystemTrayIcon>

#include "window_test.h"

// A waiting reminder goes only when the user says so: a close request hides the main window, an
// exit asks first, logging out is held back, a hang-up leaves it waiting and an ending signal says
// that it goes; a time gone by today may be tomorrow's; and an alert put off sets its reminder
// again.
namespace {

const QString kTitle = QStringLiteral("إنتبه");
constexpr unsigned kQuestionFlags = 0x80020;  // the question icon, the text flush right
const QString kKeepReminder = QStringLiteral("إبقاء التذكير");
const QString kExitAnyway = QStringLiteral("خروج");
const QString kBackToTheTime = QStringLiteral("تعديل الوقت");
const QString kRemindTomorrow = QStringLiteral("ذكّرني غداً");

QString ExitQuestion(const QString& time) {
    return QStringLiteral(
               "تذكيرك للساعة \u2066%1\u2069 ما زال ينتظر،\n"
               "ولن يأتيك إن خرجت الآن.\nهل تريد الخروج؟")
        .arg(time);
}
QString TimeGoneBy(const QString& time) {
    return QStringLiteral("الساعة \u2066%1\u2069 قد مضت اليوم.\nهل أذكّرك بموعدك غداً في هذه الساعة؟")
        .arg(time);
}

// Sets the fake wall clock from "DAY HH:mm:ss" and lets the clock label show it.
[[nodiscard]] bool SetClock(ProgramUnderTest& program, const QString& dayAndTime) {
    program.services.SetWallClock(dayAndTime);
    return program.TickMain("Timer1");
}

// Whether the reminder fires at a check with the clock at "DAY HH:mm:ss"; nothing when the main
// window is not there to check.
std::optional<bool> FiresAt(ProgramUnderTest& program, const QString& dayAndTime) {
    if (!SetClock(program, dayAndTime) || !program.TickMain("Timer2")) {
        return std::nullopt;
    }
    return program.AlertLoaded();
}

constexpr std::optional<bool> kFires = true;
constexpr std::optional<bool> kWaits = false;

enum class ExitFrom { Button, Tray };

void Exit(ProgramUnderTest& program, ExitFrom from) {
    if (from == ExitFrom::Button) {
        QTest::mouseClick(program.Button("Command2"), Qt::LeftButton);
    } else {
        emit program.host.Instance<Form1>().Tray().exitRequested();
    }
}

// Where the user puts the open alert off.
enum class SnoozeFrom { Notification, Tray };

const QString kSnooze = QStringLiteral("ذكّرني بعد عشر دقائق");

// Chooses to be reminded again later; false if the tray's menu does not offer it.
[[nodiscard]] bool Snooze(ProgramUnderTest& program, SnoozeFrom from) {
    if (from == SnoozeFrom::Notification) {
        emit program.services.notification.snoozeRequested();
        return true;
    }
    for (QAction* entry : program.host.Instance<Form1>().Tray().Menu().actions()) {
        if (entry->isVisible() && entry->text() == kSnooze) {
            entry->trigger();
            return true;
        }
    }
    return false;
}

// What the session manager did earlier in the logout: asked once, or asked once and then said that
// the session runs again.
enum class Earlier { Nothing, Request, RequestThenRunning };

// The time of "DAY HH:mm:ss", as the clock writes it.
QString TimeOf(const QString& dayAndTime) {
    return dayAndTime.section(u' ', 1);
}

}  // namespace

class WaitingReminderTest : public QObject {
    Q_OBJECT

private slots:
    void timeGoneBy_data();
    void timeGoneBy();
    void exitWhileWaiting_data();
    void exitWhileWaiting();
    void exitWithNothingWaitingEndsAtOnce();
    void closeRequest_data();
    void closeRequest();
    void logoutHeldWhileWaiting();
    void logoutWhileWaiting_data();
    void logoutWhileWaiting();
    void logoutWithNothingWaitingAsksNothing();
    void endingSignal_data();
    void endingSignal();
    void snoozeSetsTheReminderAgain_data();
    void snoozeSetsTheReminderAgain();
    void snoozeAgain();
    void snoozeAfterTheMainWindowClosed();
};

void WaitingReminderTest::timeGoneBy_data() {
    QTest::addColumn<QString>("armedAt");  // the wall clock as start is pressed: "DAY time"
    QTest::addColumn<QString>("time");     // as typed
    QTest::addColumn<QString>("named");    // as the question names it: the clock's text
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<QString>("notYet");  // a check that must not fire
    QTest::addColumn<QString>("due");     // the check that fires; empty: none ever does

    QTest::newRow("back to the box: nothing set, the text kept")
        << "0 09:00:00"
        << "08:59:59"
        << "08:59:59" << Answer::Decline << "1 08:59:58"
        << "";
    QTest::newRow("tomorrow: the next day at that time")
        << "0 09:00:00"
        << "08:59:59"
        << "08:59:59" << Answer::Proceed << "1 08:59:58"
        << "1 08:59:59";
    QTest::newRow("tomorrow, typed in Arabic-Indic digits")
        << "0 09:00:00"
        << "٠٨:٣٠:٠٠"
        << "08:30:00" << Answer::Proceed << "0 23:59:59"
        << "1 08:30:00";
    QTest::newRow("a night worker's reminder for after midnight")
        << "0 23:59:45"
        << "00:00:30"
        << "00:00:30" << Answer::Proceed << "1 00:00:29"
        << "1 00:00:30";
}

void WaitingReminderTest::timeGoneBy() {
    QFETCH(QString, armedAt);
    QFETCH(QString, time);
    QFETCH(QString, named);
    QFETCH(Answer, answer);
    QFETCH(QString, notYet);
    QFETCH(QString, due);

    ProgramUnderTest program;
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form1>()));  // where the focus can go
    QVERIFY(SetClock(program, armedAt));
    program.services.answer = answer;
    QVERIFY(program.Arm(time, QStringLiteral("موعد")));

    QVERIFY(program.services.messages.empty());
    QCOMPARE(program.services.questions.size(), 1u);
    const FakeServices::Question& asked = program.services.questions.front();
    QCOMPARE(asked.text, TimeGoneBy(named));
    QCOMPARE(asked.title, kTitle);
    QCOMPARE(asked.flags, kQuestionFlags);
    QCOMPARE(asked.decline, kBackToTheTime);
    QCOMPARE(asked.proceed, kRemindTomorrow);

    if (due.isEmpty()) {
        QVERIFY(program.MainVisible());
        QCOMPARE(QApplication::focusWidget(), program.TimeBox());
        QCOMPARE(program.TimeBox()->text(), time);
        QCOMPARE(program.MessageBox()->toPlainText(), QStringLiteral("موعد"));
        QVERIFY(!program.services.logoutHeldFor);
        QCOMPARE(FiresAt(program, notYet), kWaits);
        QCOMPARE(FiresAt(program, QStringLiteral("1 09:00:00")), kWaits);
        return;
    }
    QVERIFY(!program.MainVisible());
    QCOMPARE(program.TimeBox()->text(), named);
    QCOMPARE(FiresAt(program, notYet), kWaits);
    QCOMPARE(FiresAt(program, due), kFires);
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("موعد"));
}

void WaitingReminderTest::exitWhileWaiting_data() {
    QTest::addColumn<ExitFrom>("from");
    QTest::addColumn<Answer>("answer");

    QTest::newRow("the exit button, the reminder kept") << ExitFrom::Button << Answer::Decline;
    QTest::newRow("the exit button, exit after all") << ExitFrom::Button << Answer::Proceed;
    QTest::newRow("the tray's exit, the reminder kept") << ExitFrom::Tray << Answer::Decline;
    QTest::newRow("the tray's exit, exit after all") << ExitFrom::Tray << Answer::Proceed;
}

void WaitingReminderTest::exitWhileWaiting() {
    QFETCH(ExitFrom, from);
    QFETCH(Answer, answer);

    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("٠٩:٠٠:٠٥"), QStringLiteral("موعد")));
    emit program.host.Instance<Form1>().Tray().showWindowRequested();  // the button is in sight
    program.services.answer = answer;
    Exit(program, from);

    QCOMPARE(program.services.questions.size(), 1u);
    const FakeServices::Question& asked = program.services.questions.front();
    QCOMPARE(asked.text, ExitQuestion(QStringLiteral("09:00:05")));  // as the box shows it
    QCOMPARE(asked.title, kTitle);
    QCOMPARE(asked.flags, kQuestionFlags);
    QCOMPARE(asked.decline, kKeepReminder);
    QCOMPARE(asked.proceed, kExitAnyway);
    if (answer == Answer::Proceed) {
        QCOMPARE(program.services.ended, std::optional(ExitStatus::Normal));
        return;
    }
    QVERIFY(!program.services.ended);
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:00:04")), kWaits);
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:00:05")), kFires);
}

void WaitingReminderTest::exitWithNothingWaitingEndsAtOnce() {
    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    emit program.host.Instance<Form1>().Tray().cancelRequested();
    Exit(program, ExitFrom::Button);
    QVERIFY(program.services.questions.empty());
    QCOMPARE(program.services.ended, std::optional(ExitStatus::Normal));
}

void WaitingReminderTest::closeRequest_data() {
    QTest::addColumn<bool>("waiting");
    QTest::newRow("a reminder waits: the window steps aside") << true;
    QTest::newRow("nothing waits: the program ends") << false;
}

// A close request that reaches the main window (Alt+F4, the taskbar's close) after the tray
// brought it back.
void WaitingReminderTest::closeRequest() {
    QFETCH(bool, waiting);

    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    ReminderTray& tray = program.host.Instance<Form1>().Tray();
    emit(waiting ? tray.showWindowRequested() : tray.cancelRequested());
    QVERIFY(program.MainVisible());
    program.Window<Form1>()->close();

    QVERIFY(program.services.questions.empty());
    QCOMPARE(program.services.ended.has_value(), !waiting);
    QCOMPARE(program.host.Instance<Form1>().IsLoaded(), waiting);
    if (waiting) {
        QVERIFY(!program.MainVisible());
        QVERIFY(tray.IsShown());
        QCOMPARE(FiresAt(program, QStringLiteral("0 09:00:05")), kFires);
    }
}

void WaitingReminderTest::logoutHeldWhileWaiting() {
    ProgramUnderTest program;
    FakeServices& services = program.services;
    QVERIFY(!services.logoutHeldFor);
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    QCOMPARE(services.logoutHeldFor,
             std::optional(QStringLiteral("تذكيرك للساعة \u206609:00:05\u2069 ما زال ينتظر")));

    emit program.host.Instance<Form1>().Tray().cancelRequested();
    QVERIFY(!services.logoutHeldFor);

    QVERIFY(program.Arm(QStringLiteral("09:00:07"), QStringLiteral("موعد")));
    QVERIFY(services.logoutHeldFor->contains(QStringLiteral("09:00:07")));
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:00:07")), kFires);
    QVERIFY(!services.logoutHeldFor);
}

void WaitingReminderTest::logoutWhileWaiting_data() {
    QTest::addColumn<bool>("desktopAsks");
    QTest::addColumn<Earlier>("earlier");
    QTest::addColumn<bool>("turnGiven");
    QTest::addColumn<bool>("turnEndsWhileAsked");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("turnAsked");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("outcome");
    QTest::addColumn<bool>("programEnds");
    QTest::addColumn<bool>("held");

    QTest::newRow("the desktop asks about the hold: the program asks nothing")
        << true << Earlier::Nothing << true << false << Answer::Proceed << false << false << ""
        << false << true;
    QTest::newRow("second request of one logout releases the hold")
        << true << Earlier::Request << true << false << Answer::Proceed << false << false << ""
        << false << false;
    QTest::newRow("after the session runs again a request is a first one again")
        << true << Earlier::RequestThenRunning << true << false << Answer::Proceed << false << false
        << "" << false << true;
    QTest::newRow("no turn to talk: the session goes on without the program's word")
        << false << Earlier::Nothing << false << false << Answer::Proceed << true << false << ""
        << false << true;
    QTest::newRow("the reminder kept: the logout called off")
        << false << Earlier::Nothing << true << false << Answer::Decline << true << true
        << "called off" << false << true;
    QTest::newRow("exit: the reminder goes with the program")
        << false << Earlier::Nothing << true << false << Answer::Proceed << true << true
        << "went on" << true << false;
    QTest::newRow("the logout ends while asked: the question goes unanswered")
        << false << Earlier::Nothing << true << true << Answer::Proceed << true << true << ""
        << false << true;
}

// A logout while a reminder waits. Unless the user lets it go, or the logout goes on despite the
// hold, it keeps waiting under its hold.
void WaitingReminderTest::logoutWhileWaiting() {
    QFETCH(bool, desktopAsks);
    QFETCH(Earlier, earlier);
    QFETCH(bool, turnGiven);
    QFETCH(bool, turnEndsWhileAsked);
    QFETCH(Answer, answer);
    QFETCH(bool, turnAsked);
    QFETCH(bool, asked);
    QFETCH(QString, outcome);
    QFETCH(bool, programEnds);
    QFETCH(bool, held);

    ProgramUnderTest program;
    FakeServices& services = program.services;
    Form1& main = program.host.Instance<Form1>();
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    services.desktopAsksAtLogout = desktopAsks;
    services.answer = answer;
    if (earlier != Earlier::Nothing) {
        FakeLogout first;
        main.Session_Logout(first);
        QVERIFY(services.logoutHeldFor);
    }
    if (earlier == Earlier::RequestThenRunning) {
        emit services.logoutNews.sessionRunsAgain();
    }
    FakeLogout logout;
    logout.turnGiven = turnGiven;
    if (turnEndsWhileAsked) {
        services.whileAsked = [&logout] {
            logout.turnLasts = false;
        };
    }
    main.Session_Logout(logout);

    QCOMPARE(logout.turnAsked, turnAsked);
    QCOMPARE(services.questions.size(), asked ? 1u : 0u);
    if (asked) {
        QCOMPARE(services.questions.front().text, ExitQuestion(QStringLiteral("09:00:05")));
        QCOMPARE(services.questions.front().decline, kKeepReminder);
        QCOMPARE(services.questions.front().proceed, kExitAnyway);
    }
    QCOMPARE(logout.outcome, outcome);
    QCOMPARE(services.ended, programEnds ? std::optional(ExitStatus::Normal) : std::nullopt);
    QCOMPARE(services.logoutHeldFor.has_value(), held);
    if (held) {
        QCOMPARE(FiresAt(program, QStringLiteral("0 09:00:05")), kFires);
    }
}

void WaitingReminderTest::logoutWithNothingWaitingAsksNothing() {
    ProgramUnderTest program;
    FakeLogout logout;
    program.host.Instance<Form1>().Session_Logout(logout);
    QVERIFY(!logout.turnAsked);
    QVERIFY(program.services.questions.empty());
    QVERIFY(logout.outcome.isEmpty());
}

void WaitingReminderTest::endingSignal_data() {
    QTest::addColumn<EndingSignal>("signal");
    QTest::addColumn<bool>("waiting");
    QTest::addColumn<std::optional<ExitStatus>>("ended");  // nothing: the program runs on

    QTest::newRow("hang-up, a reminder waits: it goes on waiting")
        << EndingSignal::HangUp << true << std::optional<ExitStatus>();
    QTest::newRow("hang-up, nothing waits: the program ends")
        << EndingSignal::HangUp << false << std::optional(static_cast<ExitStatus>(129));
    QTest::newRow("interrupt, a reminder waits")
        << EndingSignal::Interrupt << true << std::optional(static_cast<ExitStatus>(130));
    QTest::newRow("interrupt, nothing waits")
        << EndingSignal::Interrupt << false << std::optional(static_cast<ExitStatus>(130));
    QTest::newRow("terminate, a reminder waits")
        << EndingSignal::Terminate << true << std::optional(static_cast<ExitStatus>(143));
    QTest::newRow("terminate, nothing waits")
        << EndingSignal::Terminate << false << std::optional(static_cast<ExitStatus>(143));
}

// A signal asks nothing: no question comes between it and the end, and only a reminder that goes
// with the program is reported, under its time as the box shows it.
void WaitingReminderTest::endingSignal() {
    QFETCH(EndingSignal, signal);
    QFETCH(bool, waiting);
    QFETCH(std::optional<ExitStatus>, ended);

    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("٠٩:٠٠:٠٥"), QStringLiteral("موعد")));
    if (!waiting) {
        emit program.host.Instance<Form1>().Tray().cancelRequested();
    }
    program.host.Instance<Form1>().Program_Signal(signal);

    QVERIFY(program.services.questions.empty());
    QCOMPARE(program.services.ended, ended);
    const bool dropped = waiting && ended;
    QCOMPARE(program.services.droppedReminders.size(), dropped ? 1u : 0u);
    if (dropped) {
        QCOMPARE(program.services.droppedReminders.front().signal, signal);
        QCOMPARE(program.services.droppedReminders.front().time, QStringLiteral("09:00:05"));
    }
    if (!ended) {
        QVERIFY(program.services.logoutHeldFor);
        QCOMPARE(FiresAt(program, QStringLiteral("0 09:00:05")), kFires);
    }
}

void WaitingReminderTest::snoozeSetsTheReminderAgain_data() {
    QTest::addColumn<SnoozeFrom>("from");
    QTest::addColumn<QString>("due");       // "DAY time" the reminder is set for and fires
    QTest::addColumn<QString>("chosenAt");  // the wall clock as the alert is put off
    QTest::addColumn<QString>("notYet");    // a check that must not fire
    QTest::addColumn<QString>("dueAgain");  // the check that fires again

    QTest::newRow("from the notification, ten minutes after the choice")
        << SnoozeFrom::Notification << "0 09:00:05"
        << "0 09:00:47"
        << "0 09:10:46"
        << "0 09:10:47";
    QTest::newRow("from the tray") << SnoozeFrom::Tray << "0 09:00:05"
                                   << "0 09:03:00"
                                   << "0 09:12:59"
                                   << "0 09:13:00";
    QTest::newRow("at 23:55: at 00:05 the next day") << SnoozeFrom::Notification << "0 23:54:30"
                                                     << "0 23:55:00"
                                                     << "1 00:04:59"
                                                     << "1 00:05:00";
    QTest::newRow("from the tray, to midnight") << SnoozeFrom::Tray << "0 23:49:00"
                                                << "0 23:50:00"
                                                << "0 23:59:59"
                                                << "1 00:00:00";
}

// Put off from its notification or the tray, an alert goes without bringing the main window
// back, and its reminder waits again like any other: ten minutes after the choice, named in the
// tray, the logout hold and the time box; it fires once, with its message.
void WaitingReminderTest::snoozeSetsTheReminderAgain() {
    QFETCH(SnoozeFrom, from);
    QFETCH(QString, due);
    QFETCH(QString, chosenAt);
    QFETCH(QString, notYet);
    QFETCH(QString, dueAgain);

    const QString message = QStringLiteral("اتصل بالطبيب قبل الظهر");
    ProgramUnderTest program;
    FakeServices& services = program.services;
    QVERIFY(SetClock(program, QStringLiteral("0 09:00:00")));
    QVERIFY(program.Arm(TimeOf(due), message));
    QCOMPARE(FiresAt(program, due), kFires);
    QVERIFY(SetClock(program, chosenAt));
    QVERIFY(Snooze(program, from));

    QVERIFY(!program.AlertLoaded());
    QVERIFY(!program.MainVisible());
    QCOMPARE(services.notification.withdrawals, 1);
    ReminderTray& tray = program.host.Instance<Form1>().Tray();
    QVERIFY(tray.IsShown());
    QCOMPARE(tray.Icon()->ToolTip(), TimeOf(dueAgain) + u'\n' + message);
    QVERIFY(services.logoutHeldFor->contains(TimeOf(dueAgain)));
    // The alert has gone: a late choice in its notification changes nothing.
    emit services.notification.snoozeRequested();
    QCOMPARE(tray.Icon()->ToolTip(), TimeOf(dueAgain) + u'\n' + message);

    QCOMPARE(FiresAt(program, notYet), kWaits);
    emit tray.showWindowRequested();
    QVERIFY(program.MainVisible());
    QCOMPARE(program.TimeBox()->text(), TimeOf(dueAgain));
    const int beeps = services.beeps;
    QCOMPARE(FiresAt(program, dueAgain), kFires);
    QCOMPARE(services.beeps, beeps + 1);
    QCOMPARE(program.AlertMessage()->toPlainText(), message);
    QCOMPARE(program.Window<Form2>()->windowTitle(),
             QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));

    // Once: sent away, it comes no more.
    emit services.notification.stopRequested();
    QVERIFY(!program.AlertLoaded());
    QVERIFY(!tray.IsShown());
    QCOMPARE(FiresAt(program, QStringLiteral("3 ") + TimeOf(dueAgain)), kWaits);
}

// An alert put off says when the reminder was set for, in its window and its notification, and
// it can be put off again, as often as the user likes; meanwhile an exit asks about its new time.
void WaitingReminderTest::snoozeAgain() {
    ProgramUnderTest program;
    FakeServices& services = program.services;
    QVERIFY(program.Fire(QStringLiteral("09:00:05"), QStringLiteral("موعد الطبيب")));
    QVERIFY(SetClock(program, QStringLiteral("0 09:00:10")));
    QVERIFY(Snooze(program, SnoozeFrom::Notification));
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:10:10")), kFires);

    QCOMPARE(program.Alert<QLabel>("Label3")->text(), QStringLiteral("09:00:05"));
    QCOMPARE(services.notification.shown.size(), 2u);
    QCOMPARE(services.notification.shown.back().message,
             QStringLiteral("موعد الطبيب\nكان موعده الساعة 09:00:05"));

    QVERIFY(SetClock(program, QStringLiteral("0 09:14:00")));
    QVERIFY(Snooze(program, SnoozeFrom::Tray));
    emit program.host.Instance<Form1>().Tray().exitRequested();
    QCOMPARE(services.questions.size(), 1u);
    QCOMPARE(services.questions.front().text, ExitQuestion(QStringLiteral("09:24:00")));
    QVERIFY(!services.ended);
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:23:59")), kWaits);
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:24:00")), kFires);
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("موعد الطبيب"));
    QCOMPARE(program.Alert<QLabel>("Label3")->text(), QStringLiteral("09:00:05"));
}

// The main window, brought back while the reminder waited, is closed while its alert is open: put
// off, the reminder waits again all the same, the window aside.
void WaitingReminderTest::snoozeAfterTheMainWindowClosed() {
    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    emit program.host.Instance<Form1>().Tray().showWindowRequested();
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:00:05")), kFires);
    program.Window<Form1>()->close();
    QVERIFY(!program.host.Instance<Form1>().IsLoaded());
    QVERIFY(!program.services.ended);

    QVERIFY(Snooze(program, SnoozeFrom::Notification));
    QVERIFY(!program.AlertLoaded());
    QVERIFY(!program.MainVisible());
    QVERIFY(!program.services.ended);
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:10:04")), kWaits);
    QCOMPARE(FiresAt(program, QStringLiteral("0 09:10:05")), kFires);
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("موعد"));
}

QTEST_MAIN(WaitingReminderTest)
#include "tst_waiting_reminder.moc"
