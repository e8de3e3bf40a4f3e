#include "window_test.h"
#include "windows/qt_color.h"

namespace {

// Fires a reminder with this message and waits for the alert.
void Fire(ProgramUnderTest& program, const QString& time, const QString& message) {
    program.Arm(time, message);
    program.services.clockText = time;
    QTRY_VERIFY(program.AlertLoaded());
}

QColor MessageColor(ProgramUnderTest& program) {
    return program.AlertMessage()->palette().color(QPalette::Active, QPalette::Text);
}

}  // namespace

class AlertWindowTest : public QObject {
    Q_OBJECT

private slots:
    void opensAsDesigned();
    void blinksAndBeepsEverySecondTick();
    void timeKeepsAdvancing();
    void clickAway_data();
    void clickAway();
    void labelClicksDoNothing();
    void eachReminderStartsFresh();
};

void AlertWindowTest::opensAsDesigned() {
    ProgramUnderTest program;
    Fire(program, QStringLiteral("09:00:01"), QStringLiteral("موعد"));
    FormWindow* alert = program.Window<Form2>();

    QCOMPARE(alert->size(), QSize(400, 250));
    QVERIFY(alert->windowFlags().testFlag(Qt::FramelessWindowHint));
    QCOMPARE(alert->geometry().center(), alert->screen()->geometry().center());
    QCOMPARE(program.AlertMessage()->geometry(), QRect(8, 32, 384, 185));
    QVERIFY(program.AlertMessage()->isReadOnly());
    QCOMPARE(program.AlertMessage()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(program.Alert<QLabel>("Label2")->text(), QStringLiteral("وقت الموعـد"));
    QCOMPARE(program.Alert<QLabel>("Label3")->text(), QStringLiteral("09:00:01"));
    QVERIFY(program.BlinkCounter()->isHidden());
    QCOMPARE(MessageColor(program), QColor(Qt::cyan));
    QCOMPARE(program.AlertMessage()->palette().color(QPalette::Base), QColor(Qt::black));
}

void AlertWindowTest::blinksAndBeepsEverySecondTick() {
    ProgramUnderTest program;
    Fire(program, QStringLiteral("09:00:01"), QStringLiteral("موعد"));
    program.TickAlert();  // holds the real timer still from here on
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
        program.TickAlert();
        QCOMPARE(program.BlinkCounter()->text(), QString::fromLatin1(tick.counter));
        QCOMPARE(MessageColor(program), tick.color);
        QCOMPARE(program.services.beeps, tick.beeps);
    }
}

void AlertWindowTest::timeKeepsAdvancing() {
    ProgramUnderTest program;
    Fire(program, QStringLiteral("09:00:01"), QStringLiteral("موعد"));
    auto* time = program.Alert<QLabel>("Label3");
    program.services.clockText = QStringLiteral("09:00:02");
    QTRY_COMPARE(time->text(), QStringLiteral("09:00:02"));
}

void AlertWindowTest::clickAway_data() {
    QTest::addColumn<bool>("onMessage");
    QTest::newRow("on the background below the message") << false;
    QTest::newRow("on the message") << true;
}

// Either click closes the alert before any beep of the blink cycle and brings the main window back.
void AlertWindowTest::clickAway() {
    QFETCH(bool, onMessage);

    ProgramUnderTest program;
    Fire(program, QStringLiteral("09:00:01"), QStringLiteral("موعد"));
    if (onMessage) {
        QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
    } else {
        QTest::mouseClick(program.Window<Form2>(), Qt::LeftButton, {}, QPoint(300, 235));
    }
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
    QCOMPARE(program.services.beeps, 1);
    QVERIFY(!program.services.ended);
}

void AlertWindowTest::labelClicksDoNothing() {
    ProgramUnderTest program;
    Fire(program, QStringLiteral("09:00:01"), QStringLiteral("موعد"));
    for (const char* name : {"Label2", "Label3"}) {
        QTest::mouseClick(program.Alert<QLabel>(name), Qt::LeftButton);
        QVERIFY(program.AlertLoaded());
    }
    QVERIFY(!program.MainVisible());
}

void AlertWindowTest::eachReminderStartsFresh() {
    ProgramUnderTest program;
    Fire(program, QStringLiteral("09:00:01"), QStringLiteral("الأول"));
    for (int i = 0; i < 3; ++i) {
        program.TickAlert();
    }
    QCOMPARE(MessageColor(program), QColor(Qt::red));
    QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);

    Fire(program, QStringLiteral("09:00:02"), QStringLiteral("الثاني"));
    QCOMPARE(program.BlinkCounter()->text(), QStringLiteral("0"));
    QCOMPARE(MessageColor(program), QColor(Qt::cyan));
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("الثاني"));
    QCOMPARE(program.Window<Form2>()->windowTitle(),
             QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));
}

QTEST_MAIN(AlertWindowTest)
#include "tst_alert_window.moc"
