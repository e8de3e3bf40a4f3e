#include <QMenu>
#include <QSystemTrayIcon>
#include <algorithm>

#include "platform/tray/qt_tray_icon.h"
#include "window_test.h"

// The offscreen platform has no tray: here the icon is up only in the tray's own account, and the
// desktop sees nothing. A real tray is tried in tests/system/tray_icon.sh.
namespace {

enum class Entry { ShowWindow = 0, Cancel = 1, Exit = 2 };

// What the user does while the alert is open.
enum class WhileAlerting { ClickIcon, Stop, Snooze, ClickAlert };

const QStringList kWaitingEntries{QStringLiteral("إظهار النافذة"), QStringLiteral("إلغاء التذكير"),
                                  QStringLiteral("خروج")};
const QStringList kAlertEntries{QStringLiteral("إظهار التنبيه"), QStringLiteral("إيقاف"),
                                QStringLiteral("ذكّرني بعد عشر دقائق")};

}  // namespace

class ReminderTrayTest : public QObject {
    Q_OBJECT

private slots:
    void comesWithTheReminderAndGoesWithItsAlert();
    void rejectedStartShowsNoIcon();
    void menuReadsRightToLeft();
    void menuEntriesStandFlushRight_data();
    void menuEntriesStandFlushRight();
    void clickBringsTheWindowBackWhileTheReminderWaits();
    void refusedStartKeepsTheWaitingReminder();
    void menuEntries_data();
    void menuEntries();
    void exitEntryEndsTheProgram();
    void alertsChoices_data();
    void alertsChoices();
};

namespace {

ReminderTray& Tray(ProgramUnderTest& program) {
    return program.host.Instance<Form1>().Tray();
}
// The icon of a reminder set, as Qt shows it: with no StatusNotifierItem host here.
QtTrayIcon& Icon(ProgramUnderTest& program) {
    auto* icon = Tray(program).Icon()->findChild<QtTrayIcon*>();
    if (icon == nullptr) {
        qFatal("the tray icon in use is not Qt's");
    }
    return *icon;
}

// The entries the menu offers now.
QList<QAction*> VisibleEntries(QMenu& menu) {
    QList<QAction*> entries = menu.actions();
    entries.removeIf([](const QAction* action) { return !action->isVisible(); });
    return entries;
}
QStringList VisibleTexts(QMenu& menu) {
    QStringList texts;
    for (const QAction* action : VisibleEntries(menu)) {
        texts << action->text();
    }
    return texts;
}
// Chooses the entry with `text` in the menu as it is now; false if it offers none.
[[nodiscard]] bool Choose(ProgramUnderTest& program, const QString& text) {
    for (QAction* action : VisibleEntries(Tray(program).Menu())) {
        if (action->text() == text) {
            action->trigger();
            return true;
        }
    }
    return false;
}

}  // namespace

void ReminderTrayTest::comesWithTheReminderAndGoesWithItsAlert() {
    ProgramUnderTest program;
    ReminderTray& tray = Tray(program);
    QVERIFY(!tray.IsShown());

    QTRY_COMPARE(program.Clock()->text(), program.services.clockText);
    program.TimeBox()->setText(QStringLiteral("09:00:05"));
    program.MessageBox()->setPlainText(QStringLiteral("\n  اجتماع الفريق \nفي القاعة"));
    QTest::mouseClick(program.Button("Command1"), Qt::LeftButton);
    QVERIFY(!program.MainVisible());
    QVERIFY(tray.IsShown());
    QVERIFY(!tray.Icon()->IsVisible());  // no tray here: the desktop sees nothing
    QVERIFY(!Icon(program).Icon().icon().isNull());
    QCOMPARE(tray.Icon()->ToolTip(), QStringLiteral("09:00:05\nاجتماع الفريق"));

    program.services.clockText = QStringLiteral("09:00:05");
    QTRY_VERIFY(program.AlertLoaded());
    QVERIFY(tray.IsShown());
    QCOMPARE(VisibleTexts(tray.Menu()), kAlertEntries);
    PassAlertsFirstMoment(program);
    QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
    QVERIFY(!program.AlertLoaded());
    QVERIFY(!tray.IsShown());
}

void ReminderTrayTest::rejectedStartShowsNoIcon() {
    ProgramUnderTest program;
    QVERIFY(program.Arm(program.TimeBox()->text(), QStringLiteral("موعد")));
    QCOMPARE(program.services.messages.size(), 1u);
    QVERIFY(!Tray(program).IsShown());
}

void ReminderTrayTest::menuReadsRightToLeft() {
    ProgramUnderTest program;
    QMenu* menu = &Tray(program).Menu();
    QCOMPARE(menu->layoutDirection(), Qt::RightToLeft);
    QCOMPARE(VisibleTexts(*menu), kWaitingEntries);
}

void ReminderTrayTest::menuEntriesStandFlushRight_data() {
    QTest::addColumn<bool>("alerting");
    QTest::newRow("the waiting reminder's entries") << false;
    QTest::newRow("the alert's entries") << true;
}

// Each entry's text ends at the same distance from the menu's right edge, the short one too.
void ReminderTrayTest::menuEntriesStandFlushRight() {
    QFETCH(bool, alerting);

    ProgramUnderTest program;
    if (alerting) {
        Tray(program).ShowAlertChoices();
    }
    QMenu* menu = &Tray(program).Menu();
    QCOMPARE(VisibleTexts(*menu), alerting ? kAlertEntries : kWaitingEntries);
    menu->popup(QPoint(200, 200));
    const QImage picture = menu->grab().toImage();
    menu->hide();

    QList<int> rightEdges;
    for (QAction* action : VisibleEntries(*menu)) {
        // Inside the menu's frame, which the entries reach.
        const QRect entry = menu->actionGeometry(action).adjusted(2, 2, -2, -2);
        const QRgb background = picture.pixel(entry.topLeft());
        int rightmost = -1;
        for (int y = entry.top(); y <= entry.bottom(); ++y) {
            for (int x = entry.left(); x <= entry.right(); ++x) {
                if (picture.pixel(x, y) != background) {
                    rightmost = std::max(rightmost, x);
                }
            }
        }
        QVERIFY2(rightmost >= 0, qPrintable(action->text()));
        rightEdges << rightmost;
    }
    QVERIFY2(std::ranges::max(rightEdges) - std::ranges::min(rightEdges) <= 2,
             qPrintable(QStringLiteral("right edges %1, %2, %3")
                            .arg(rightEdges[0])
                            .arg(rightEdges[1])
                            .arg(rightEdges[2])));
}

void ReminderTrayTest::clickBringsTheWindowBackWhileTheReminderWaits() {
    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    QSystemTrayIcon& icon = Icon(program).Icon();

    emit icon.activated(QSystemTrayIcon::Context);  // the menu's business, not the window's
    QVERIFY(!program.MainVisible());
    emit icon.activated(QSystemTrayIcon::Trigger);
    QVERIFY(program.MainVisible());
    QVERIFY(Tray(program).IsShown());

    // Start again: a new time, as the start button always takes it.
    QVERIFY(program.Arm(QStringLiteral("09:00:07"), QStringLiteral("موعد آخر")));
    QVERIFY(!program.MainVisible());
    QCOMPARE(icon.toolTip(), QStringLiteral("09:00:07\nموعد آخر"));
    program.services.clockText = QStringLiteral("09:00:07");
    QTRY_VERIFY(program.AlertLoaded());
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("موعد آخر"));
    QCOMPARE(VisibleTexts(Tray(program).Menu()), kAlertEntries);
}

// Brought back from the tray, the window takes a new reminder that is refused: the one that waits
// fires as it was set, with its own message.
void ReminderTrayTest::refusedStartKeepsTheWaitingReminder() {
    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("الموعد الأول")));
    emit Icon(program).Icon().activated(QSystemTrayIcon::Trigger);
    QVERIFY(program.MainVisible());

    QVERIFY(program.Arm(QStringLiteral("10:60"), QStringLiteral("موعد مرفوض")));
    QCOMPARE(program.services.messages.size(), 1u);
    QVERIFY(Tray(program).IsShown());

    program.services.clockText = QStringLiteral("09:00:05");
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(program.AlertLoaded());
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("الموعد الأول"));
}

void ReminderTrayTest::menuEntries_data() {
    QTest::addColumn<Entry>("entry");
    QTest::addColumn<bool>("iconStays");
    QTest::addColumn<bool>("reminderFires");

    QTest::newRow("show the window") << Entry::ShowWindow << true << true;
    QTest::newRow("cancel the reminder") << Entry::Cancel << false << false;
}

// The entries that leave the program running bring the main window back.
void ReminderTrayTest::menuEntries() {
    QFETCH(Entry, entry);
    QFETCH(bool, iconStays);
    QFETCH(bool, reminderFires);

    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    Icon(program).Icon().contextMenu()->actions().at(static_cast<int>(entry))->trigger();

    QVERIFY(!program.services.ended);
    QVERIFY(program.MainVisible());
    QCOMPARE(Tray(program).IsShown(), iconStays);
    const int beeps = program.services.beeps;
    program.services.clockText = QStringLiteral("09:00:05");
    QTRY_COMPARE(program.Clock()->text(), QStringLiteral("09:00:05"));
    QVERIFY(program.TickMain("Timer2"));
    QCOMPARE(program.AlertLoaded(), reminderFires);
    QCOMPARE(program.services.beeps, beeps + (reminderFires ? 1 : 0));
}

// With a reminder waiting, exit asks first; the answer here is to exit.
void ReminderTrayTest::exitEntryEndsTheProgram() {
    ProgramUnderTest program;
    program.services.answer = Answer::Proceed;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    Icon(program).Icon().contextMenu()->actions().at(static_cast<int>(Entry::Exit))->trigger();
    QCOMPARE(program.services.questions.size(), 1u);
    QCOMPARE(program.services.ended, std::optional(ExitStatus::Normal));
}

void ReminderTrayTest::alertsChoices_data() {
    QTest::addColumn<WhileAlerting>("choice");
    QTest::addColumn<bool>("alertStays");
    QTest::addColumn<bool>("mainComesBack");
    QTest::addColumn<bool>("iconStays");

    QTest::newRow("a click on the icon brings the alert forward")
        << WhileAlerting::ClickIcon << true << false << true;
    QTest::newRow("stop: the alert goes as a click sends it away")
        << WhileAlerting::Stop << false << true << false;
    QTest::newRow("put off: the alert goes, the reminder waits again")
        << WhileAlerting::Snooze << false << false << true;
    QTest::newRow("the alert clicked away takes the icon with it")
        << WhileAlerting::ClickAlert << false << true << false;
}

// While the alert is open the icon stays, for a user who does not see the alert nor has a
// notification: its click and menu offer the alert's choices, and it goes with the alert unless
// the reminder was put off.
void ReminderTrayTest::alertsChoices() {
    QFETCH(WhileAlerting, choice);
    QFETCH(bool, alertStays);
    QFETCH(bool, mainComesBack);
    QFETCH(bool, iconStays);

    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:05"), QStringLiteral("موعد")));
    FormWindow* alert = program.Window<Form2>();
    QVERIFY(QTest::qWaitForWindowActive(alert));
    QWidget elsewhere;
    QVERIFY(TakeFocus(elsewhere));

    ReminderTray& tray = Tray(program);
    QVERIFY(tray.IsShown());
    QCOMPARE(VisibleTexts(tray.Menu()), kAlertEntries);
    switch (choice) {
        case WhileAlerting::ClickIcon:
            emit Icon(program).Icon().activated(QSystemTrayIcon::Trigger);
            break;
        case WhileAlerting::Stop:
            QVERIFY(Choose(program, kAlertEntries[1]));
            break;
        case WhileAlerting::Snooze:
            QVERIFY(Choose(program, kAlertEntries[2]));
            break;
        case WhileAlerting::ClickAlert:
            PassAlertsFirstMoment(program);
            QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
            break;
    }

    QCOMPARE(program.AlertLoaded(), alertStays);
    if (alertStays) {
        QVERIFY(QTest::qWaitForWindowActive(alert));
    }
    QCOMPARE(program.MainVisible(), mainComesBack);
    QCOMPARE(tray.IsShown(), iconStays);
    QCOMPARE(VisibleTexts(tray.Menu()), alertStays ? kAlertEntries : kWaitingEntries);
    QVERIFY(!program.services.ended);
}

QTEST_MAIN(ReminderTrayTest)
#include "tst_reminder_tray.moc"
