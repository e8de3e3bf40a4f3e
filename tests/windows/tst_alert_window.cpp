#include "toolkit/qt_color.h"
#include "window_test.h"

#include <chrono>

namespace {

QColor MessageColor(ProgramUnderTest& program) {
    return program.AlertMessage()->palette().color(QPalette::Active, QPalette::Text);
}

}  // namespace

// The ways the user can send the alert away.
enum class Dismissal { Background, Message, CloseRequest };
Q_DECLARE_METATYPE(Dismissal)

class AlertWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensAsDesigned();
    void blinksAndBeepsEverySecondTick();
    void timeKeepsAdvancing();
    void clickAway_data();
    void clickAway();
    void keysDismissAfterTheFirstSecond_data();
    void keysDismissAfterTheFirstSecond();
    void keysInTheFirstSecondAreIgnored();
    void labelClicksDoNothing();
    void eachReminderStartsFresh();
};

void AlertWindowTest::opensAsDesigned() {
    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    FormWindow* alert = program.Window<Form2>();

    QCOMPARE(alert->size(), QSize(400, 250));
    QVERIFY(alert->windowFlags().testFlag(Qt::FramelessWindowHint));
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

void AlertWindowTest::clickAway_data() {
    QTest::addColumn<Dismissal>("dismissal");
    QTest::newRow("click on the background below the message") << Dismissal::Background;
    QTest::newRow("click on the message") << Dismissal::Message;
    QTest::newRow("closed from the desktop") << Dismissal::CloseRequest;
}

// Each way closes the alert before any beep of the blink cycle and brings the main window back.
void AlertWindowTest::clickAway() {
    QFETCH(Dismissal, dismissal);

    ProgramUnderTest program;
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    switch (dismissal) {
        case Dismissal::Background:
            QTest::mouseClick(program.Window<Form2>(), Qt::LeftButton, {}, QPoint(300, 235));
            break;
        case Dismissal::Message:
            QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
            break;
        case Dismissal::CloseRequest:
            program.Window<Form2>()->close();
            break;
    }
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
    QCOMPARE(program.services.beeps, 1);
    QVERIFY(!program.services.ended);
}

void AlertWindowTest::keysDismissAfterTheFirstSecond_data() {
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Escape") << Qt::Key_Escape;
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("keypad Enter") << Qt::Key_Enter;
}

// The keys do what a click on the message does, once the alert has been open for a second by
// the window's monotonic clock, here a clock the test moves.
void AlertWindowTest::keysDismissAfterTheFirstSecond() {
    QFETCH(Qt::Key, key);

    ProgramUnderTest program;
    std::chrono::milliseconds now{5000};
    program.host.Instance<Form2>().SetClock([&now] { return now; });
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form2>()));
    QCOMPARE(QApplication::focusWidget(), program.AlertMessage());

    now += Form2::kKeysIgnoredFor - std::chrono::milliseconds(1);
    QTest::keyClick(program.AlertMessage(), key);
    QVERIFY(program.AlertLoaded());

    now += std::chrono::milliseconds(1);
    QTest::keyClick(program.AlertMessage(), key);
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
    QCOMPARE(program.services.beeps, 1);
    QVERIFY(!program.services.ended);
}

// Someone typing in another window as the alert opens does not send it away unseen: the keys of
// its first second, by the window's monotonic clock, do nothing.
void AlertWindowTest::keysInTheFirstSecondAreIgnored() {
    ProgramUnderTest program;
    std::chrono::milliseconds now{5000};
    program.host.Instance<Form2>().SetClock([&now] { return now; });
    QVERIFY(program.Fire(QStringLiteral("09:00:01"), QStringLiteral("موعد")));
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form2>()));
    now += Form2::kKeysIgnoredFor - std::chrono::milliseconds(1);
    for (const Qt::Key key : {Qt::Key_Return, Qt::Key_Escape, Qt::Key_Enter, Qt::Key_Space}) {
        QTest::keyClick(program.AlertMessage(), key);
        QVERIFY2(program.AlertLoaded(), qPrintable(QKeySequence(key).toString()));
    }
    QVERIFY(!program.MainVisible());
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
    QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);

    QVERIFY(program.Fire(QStringLiteral("09:00:02"), QStringLiteral("الثاني")));
    QCOMPARE(program.BlinkCounter()->text(), QStringLiteral("0"));
    QCOMPARE(MessageColor(program), QColor(Qt::cyan));
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("الثاني"));
    QCOMPARE(program.Window<Form2>()->windowTitle(),
             QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));
}

QTEST_MAIN(AlertWindowTest)
#include "tst_alert_window.moc"
