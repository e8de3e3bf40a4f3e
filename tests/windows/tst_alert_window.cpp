#include "platform/attention/front_keeper.h"
#include "toolkit/qt_color.h"
#include "window_test.h"

#include <QAction>
#include <QSignalSpy>
#include <algorithm>
#include <chrono>
#include <utility>

namespace {

QColor MessageColor(ProgramUnderTest& program) {
    return program.AlertMessage()->palette().color(QPalette::Active, QPalette::Text);
}

}  // namespace

// Where the main window stands while the alert is open.
enum class MainWindow {
    Hidden,  // as the reminder left it
    Shown,   // brought back from the tray while the reminder waited
    Closed,  // brought back so, then closed from the desktop once the alert had opened
};
Q_DECLARE_METATYPE(MainWindow)

class AlertWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensAsDesigned();
    void blinksAndBeepsEverySecondTick();
    void timeKeepsAdvancing();
    void sentAwayBringsTheMainWindowBack_data();
    void sentAwayBringsTheMainWindowBack();
    void dismissesAfterTheFirstMoment_data();
    void dismissesAfterTheFirstMoment();
    void inputInTheFirstMomentIsIgnored_data();
    void inputInTheFirstMomentIsIgnored();
    void labelClicksDoNothing();
    void eachReminderStartsFresh();
    void lateAlertShowsWhenItWasDue_data();
    void lateAlertShowsWhenItWasDue();
    void notificationGoesWithTheAlert_data();
    void notificationGoesWithTheAlert();
    void notificationBringsTheAlertForward();
    void notificationComesBackWhenTheAlertStaysBehind();
};

void AlertWindowTest::opensAsDesigned() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    FormWindow* alert = program.Window<Form2>();

    QCOMPARE(alert->size(), QSize(400, 250));
    QVERIFY(alert->windowFlags().testFlag(Qt::FramelessWindowHint));
    QVERIFY(alert->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(alert->geometry().center(), alert->screen()->geometry().center());
    QCOMPARE(program.AlertMessage()->geometry(), QRect(8, 32, 384, 185));
    QVERIFY(program.AlertMessage()->isReadOnly());
    QCOMPARE(program.AlertMessage()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(program.Alert<QLabel>("Label2")->text(), QStringLiteral("وقت الموعـد"));
    QCOMPARE(program.Alert<QLabel>("Label3")->text(), QStringLiteral("09:00:01"));
    // Right-aligned in a right-to-left window: the time starts at the left of its box, away
    // from its caption.
    QCOMPARE(program.Alert<QLabel>("Label3")->alignment() & Qt::AlignHorizontal_Mask,
             Qt::AlignLeft | Qt::AlignAbsolute);
    QVERIFY(program.BlinkCounter()->isHidden());
    QCOMPARE(MessageColor(program), QColor(Qt::cyan));
    QCOMPARE(program.AlertMessage()->palette().color(QPalette::Base), QColor(Qt::black));
}

void AlertWindowTest::blinksAndBeepsEverySecondTick() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    QVERIFY(program.TickAlert());  // holds the real timer still from here on
    QCOMPARE(program.BlinkCounter()->text(), QStringLiteral("1"));
    QCOMPARE(program.services.beeps, 1);  // only the trigger's beep so far

    struct Tick {
        const char* counter;
        QColor color;
        int beeps;
    };
    const Tick ticks[] = {
        {"2", Qt::red, 2},   {"3", Qt::red, 2},   {"4", Qt::blue, 3},    {"5", Qt::blue, 3},
        {"6", Qt::green, 4}, {"7", Qt::green, 4}, {"8", Qt::magenta, 5}, {"9", Qt::magenta, 5},
        {"10", Qt::cyan, 6}, {"1", Qt::cyan, 6},  {"2", Qt::red, 7},
    };
    for (const Tick& tick : ticks) {
        QVERIFY(program.TickAlert());
        QCOMPARE(program.BlinkCounter()->text(), QString::fromLatin1(tick.counter));
        QCOMPARE(MessageColor(program), tick.color);
        QCOMPARE(program.services.beeps, tick.beeps);
    }
}

void AlertWindowTest::timeKeepsAdvancing() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    auto* time = program.Alert<QLabel>("Label3");
    program.services.clockText = QStringLiteral("09:00:02");
    QTRY_COMPARE(time->text(), QStringLiteral("09:00:02"));
}

void AlertWindowTest::sentAwayBringsTheMainWindowBack_data() {
    QTest::addColumn<Dismissal>("dismissal");
    QTest::addColumn<MainWindow>("mainWindow");

    const std::pair<const char*, Dismissal> ways[] = {
        {"click on the background below the message", Dismissal::Background},
        {"click on the message", Dismissal::Message},
        {"Escape", Dismissal::Escape},
        {"Return", Dismissal::Return},
        {"keypad Enter", Dismissal::KeypadEnter},
        {"«إيقاف» in the notification", Dismissal::NotificationStop},
        {"«إيقاف» in the tray", Dismissal::TrayStop},
        {"closed from the desktop", Dismissal::CloseRequest},
    };
    const std::pair<const char*, MainWindow> mainWindows[] = {
        {"the main window hidden", MainWindow::Hidden},
        {"the main window shown beside it", MainWindow::Shown},
        {"the main window closed", MainWindow::Closed},
    };
    for (const auto& [way, dismissal] : ways) {
        for (const auto& [main, mainWindow] : mainWindows) {
            QTest::addRow("%s, %s", way, main) << dismissal << mainWindow;
        }
    }
}

// Every way closes the alert before any beep of the blink cycle and brings the main window back,
// loaded afresh where it had been closed, and the tray icon goes with the alert: the program ends
// only when no window is loaded once the way's handler has run to its end.
void AlertWindowTest::sentAwayBringsTheMainWindowBack() {
    QFETCH(Dismissal, dismissal);
    QFETCH(MainWindow, mainWindow);

    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    const ReminderTray& tray = program.host.Instance<Form1>().Tray();
    if (mainWindow != MainWindow::Hidden) {
        emit program.host.Instance<Form1>().Tray().showWindowRequested();
        QVERIFY(program.MainVisible());
    }
    program.services.clockText = QStringLiteral("09:00:01");
    QVERIFY(program.TickMain("Timer1"));
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(program.AlertLoaded());
    if (mainWindow == MainWindow::Closed) {
        program.Window<Form1>()->close();
        QVERIFY(!program.host.Instance<Form1>().IsLoaded());
    }
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form2>()));
    PassAlertsFirstMoment(program);

    Dismiss(program, dismissal);
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
    QVERIFY(!tray.IsShown());
    QCOMPARE(program.services.beeps, 1);
    QVERIFY(!program.services.ended);
}

void AlertWindowTest::dismissesAfterTheFirstMoment_data() {
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("click on the background below the message") << Dismissal::Background;
    QTest::newRow("click on the message") << Dismissal::Message;
    QTest::newRow("Escape") << Dismissal::Escape;
    QTest::newRow("Return") << Dismissal::Return;
    QTest::newRow("keypad Enter") << Dismissal::KeypadEnter;
}

// Clicks and keys send the alert away once it has been open for its first moment by the window's
// monotonic clock, here a clock the test moves.
void AlertWindowTest::dismissesAfterTheFirstMoment() {
    QFETCH(Dismissal, dismissal);

    ProgramUnderTest program;
    std::chrono::milliseconds now{5000};
    program.host.Instance<Form2>().SetClock([&now] { return now; });
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form2>()));
    QCOMPARE(QApplication::focusWidget(), program.AlertMessage());

    now += Form2::kInputIgnoredFor - std::chrono::milliseconds(1);
    Dismiss(program, dismissal);
    QVERIFY(program.AlertLoaded());
    QVERIFY(!program.MainVisible());

    now += std::chrono::milliseconds(1);
    Dismiss(program, dismissal);
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
    QCOMPARE(program.services.beeps, 1);
    QVERIFY(!program.services.ended);
}

void AlertWindowTest::inputInTheFirstMomentIsIgnored_data() {
    QTest::addColumn<bool>("broughtForward");
    QTest::newRow("as the alert opens") << false;
    // (a fullscreen program that took the focus back, say)
    QTest::newRow("as it comes to the front again from under another window") << true;
}

// Someone typing or clicking in another window as the alert opens, or as it comes to the front
// again, does not send it away unseen: the input of its first moment, by the window's monotonic
// clock, does nothing.
void AlertWindowTest::inputInTheFirstMomentIsIgnored() {
    QFETCH(bool, broughtForward);

    ProgramUnderTest program;
    std::chrono::milliseconds now{5000};
    program.host.Instance<Form2>().SetClock([&now] { return now; });
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form2>()));
    if (broughtForward) {
        auto* keeper = program.Window<Form2>()->findChild<FrontKeeper*>();
        QVERIFY(keeper != nullptr);
        now += std::chrono::minutes(1);
        emit keeper->broughtForward();
    }
    now += Form2::kInputIgnoredFor - std::chrono::milliseconds(1);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(program.AlertMessage(), key);
        QVERIFY2(program.AlertLoaded(), qPrintable(QKeySequence(key).toString()));
    }
    Dismiss(program, Dismissal::Message);
    Dismiss(program, Dismissal::Background);
    QVERIFY(program.AlertLoaded());
    QVERIFY(!program.MainVisible());

    now += std::chrono::milliseconds(1);
    Dismiss(program, Dismissal::Return);
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
}

void AlertWindowTest::labelClicksDoNothing() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    for (const char* name : {"Label2", "Label3"}) {
        QTest::mouseClick(program.Alert<QLabel>(name), Qt::LeftButton);
        QVERIFY(program.AlertLoaded());
    }
    QVERIFY(!program.MainVisible());
}

void AlertWindowTest::eachReminderStartsFresh() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("الأول")));
    for (int i = 0; i < 3; ++i) {
        QVERIFY(program.TickAlert());
    }
    QCOMPARE(MessageColor(program), QColor(Qt::red));
    PassAlertsFirstMoment(program);
    QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);

    QVERIFY(program.Fire(QStringLiteral("09:00:02"), QStringLiteral("الثاني")));
    QCOMPARE(program.BlinkCounter()->text(), QStringLiteral("0"));
    QCOMPARE(MessageColor(program), QColor(Qt::cyan));
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("الثاني"));
    QCOMPARE(program.Window<Form2>()->windowTitle(),
             QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));
}

void AlertWindowTest::lateAlertShowsWhenItWasDue_data() {
    QTest::addColumn<QString>("openedAt");
    QTest::addColumn<QString>("shownTime");  // Label3, at first and after the clock moves on
    QTest::addColumn<QString>("shownLater");
    QTest::addColumn<QString>("description");
    QTest::newRow("in its due second: the running time") << "09:00:05"
                                                         << "09:00:05"
                                                         << "09:00:06"
                                                         << "موعد";
    QTest::newRow("late: the time it was due, to the eye and to a screen reader")
        << "09:20:00"
        << "09:00:05"
        << "09:00:05"
        << "موعد\nكان موعده الساعة 09:00:05";
}

// After a sleep, or with the clock moved on, the alert says when the reminder was due.
void AlertWindowTest::lateAlertShowsWhenItWasDue() {
    QFETCH(QString, openedAt);
    QFETCH(QString, shownTime);
    QFETCH(QString, shownLater);
    QFETCH(QString, description);

    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    program.services.clockText = openedAt;
    QVERIFY(program.TickMain("Timer1"));
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(program.AlertLoaded());
    auto* time = program.Alert<QLabel>("Label3");
    QCOMPARE(time->text(), shownTime);
    QCOMPARE(program.Window<Form2>()->accessibleDescription(), description);
    if (const QString shots = qEnvironmentVariable("TADHKIR_SHOT_DIR"); !shots.isEmpty()) {
        program.Window<Form2>()->grab().save(
            QStringLiteral("%1/alert-opened-at-%2.png")
                .arg(shots, QString(openedAt).replace(u':', u'-')));
    }

    program.services.clockText = QTime::fromString(openedAt).addSecs(1).toString("HH:mm:ss");
    QVERIFY(program.TickAlert());
    QCOMPARE(time->text(), shownLater);
}

void AlertWindowTest::notificationGoesWithTheAlert_data() {
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("click on the background below the message") << Dismissal::Background;
    QTest::newRow("click on the message") << Dismissal::Message;
    QTest::newRow("closed from the desktop") << Dismissal::CloseRequest;
    QTest::newRow("Escape") << Dismissal::Escape;
}

// The alert's notification shows its title and message while it is open, and is withdrawn
// whichever way the alert goes; its «إيقاف» sends the alert away as a click does, even in the
// first moment, since it is chosen in the notification.
void AlertWindowTest::notificationGoesWithTheAlert() {
    QFETCH(Dismissal, dismissal);

    ProgramUnderTest program;
    const FakeNotification& notification = program.services.notification;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد الطبيب")));
    QCOMPARE(notification.shown.size(), 1u);
    QCOMPARE(notification.shown.front().title, QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));
    QCOMPARE(notification.shown.front().message, QStringLiteral("موعد الطبيب"));
    QCOMPARE(notification.withdrawals, 0);

    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form2>()));
    PassAlertsFirstMoment(program);
    Dismiss(program, dismissal);
    QVERIFY(!program.AlertLoaded());
    QCOMPARE(notification.withdrawals, 1);

    QVERIFY(program.Fire(QStringLiteral("09:00:02"), QStringLiteral("الثاني")));
    emit program.services.notification.stopRequested();
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
    QCOMPARE(notification.withdrawals, 2);
    QCOMPARE(program.services.beeps, 2);  // the triggers' only
    // Once the alert has gone, the notification's choices do nothing.
    emit program.services.notification.stopRequested();
    emit program.services.notification.showAlertRequested(QString());
    QVERIFY(!program.AlertLoaded());
}

// Chosen in the notification, the alert comes to the front with the focus, and its notification
// stays away.
void AlertWindowTest::notificationBringsTheAlertForward() {
    ProgramUnderTest program;
    std::chrono::milliseconds now{5000};
    program.host.Instance<Form2>().SetClock([&now] { return now; });
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    FormWindow* alert = program.Window<Form2>();
    QVERIFY(QTest::qWaitForWindowActive(alert));
    QWidget elsewhere;
    QVERIFY(TakeFocus(elsewhere));

    emit program.services.notification.showAlertRequested(QString());
    QVERIFY(QTest::qWaitForWindowActive(alert));
    QVERIFY(program.AlertLoaded());
    now += Form2::kFrontAwaited;
    QVERIFY(program.TickAlert());
    QCOMPARE(program.services.notification.shown.size(), 1u);
}

// A program in front that takes the focus back whenever it loses it, as a fullscreen program under
// a window manager that keeps it in front does.
class KeepsTheFocus : public QWidget {
protected:
    void changeEvent(QEvent* event) override {
        if (event->type() == QEvent::ActivationChange && !isActiveWindow()) {
            QTimer::singleShot(0, this, [this] { activateWindow(); });
        }
        QWidget::changeEvent(event);
    }
};

// Chosen in the notification, an alert left behind the program in front brings its notification
// back once it has had kFrontAwaited by its clock to come forward, so that something stays in
// sight.
void AlertWindowTest::notificationComesBackWhenTheAlertStaysBehind() {
    ProgramUnderTest program;
    std::chrono::milliseconds now{5000};
    program.host.Instance<Form2>().SetClock([&now] { return now; });
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    const FakeNotification& notification = program.services.notification;
    FormWindow* alert = program.Window<Form2>();
    QVERIFY(QTest::qWaitForWindowActive(alert));
    KeepsTheFocus inFront;
    QVERIFY(TakeFocus(inFront));

    QSignalSpy focus(qApp, &QGuiApplication::focusWindowChanged);
    emit program.services.notification.showAlertRequested(QStringLiteral("token-from-server"));
    // The alert comes forward, and the program in front takes the focus back.
    const auto alertHadTheFocus = [&focus, alert] {
        return std::ranges::any_of(focus, [alert](const QList<QVariant>& change) {
            return change.at(0).value<QWindow*>() == alert->windowHandle();
        });
    };
    QTRY_VERIFY(alertHadTheFocus() && inFront.isActiveWindow());
    now += Form2::kFrontAwaited - std::chrono::milliseconds(1);
    QVERIFY(program.TickAlert());
    QCOMPARE(notification.shown.size(), 1u);
    now += std::chrono::milliseconds(1);
    QVERIFY(program.TickAlert());
    QCOMPARE(notification.shown.size(), 2u);
    QCOMPARE(notification.shown.back().title, notification.shown.front().title);
    QCOMPARE(notification.shown.back().message, notification.shown.front().message);
    QVERIFY(inFront.isActiveWindow());
    QVERIFY(program.AlertLoaded());
}

QTEST_MAIN(AlertWindowTest)
#include "tst_alert_window.moc"
