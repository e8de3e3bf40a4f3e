/*
 * Checks the blinking of an alert through BlinkStep, which takes a counter as text and returns the
 * next counter, an optional colour and whether to beep. The table looks at single steps; the last
 * test feeds each returned counter into the next call and follows three cycles.
 */
#include <QTest>

#include "reminder/blink_cycle.h"

class BlinkCycleTest : public QObject {
    Q_OBJECT

private slots:
    void step_data();
    void step();
    void cycleRepeatsEveryTenTicks();
};

void BlinkCycleTest::step_data() {
    QTest::addColumn<QString>("counter");
    QTest::addColumn<QString>("next");
    // Red sits in the lowest byte and blue in the third, so 0x000000FF is red. The colours listed
    // are all positive as int, which leaves -1 free.
    QTest::addColumn<int>("color");  // stored ColorValue, -1 for none
    QTest::addColumn<bool>("beep");

    QTest::newRow("fresh alert: nothing yet") << "0"
                                              << "1" << -1 << false;
    QTest::newRow("red") << "1"
                         << "2" << 0x000000FF << true;
    QTest::newRow("odd tick") << "2"
                              << "3" << -1 << false;
    // The counter passed in picks the colour, not the one returned: 3 gives blue, and the returned
    // 4 gives nothing.
    QTest::newRow("blue") << "3"
                          << "4" << 0x00FF0000 << true;
    QTest::newRow("green") << "5"
                           << "6" << 0x0000FF00 << true;
    QTest::newRow("magenta") << "7"
                             << "8" << 0x00FF00FF << true;
    QTest::newRow("cyan") << "9"
                          << "10" << 0x00FFFF00 << true;
    // A single call goes from 10 to 1, so 11 does not come out as a counter.
    QTest::newRow("wraps by way of 11") << "10"
                                        << "1" << -1 << false;
}

void BlinkCycleTest::step() {
    QFETCH(QString, counter);
    QFETCH(QString, next);
    QFETCH(int, color);
    QFETCH(bool, beep);

    const BlinkAction action = BlinkStep(counter.toStdString());
    QCOMPARE(QString::fromStdString(action.counter), next);
    QCOMPARE(action.color.has_value(), color >= 0);
    if (action.color) {
        QCOMPARE(action.color->stored, static_cast<std::uint32_t>(color));
    }
    QCOMPARE(action.beep, beep);
}

// Over many cycles the counter stays within "1" to "10" and the beeps and colours come every
// second tick, ending each cycle on cyan.
void BlinkCycleTest::cycleRepeatsEveryTenTicks() {
    std::string counter = "0";
    int beeps = 0;
    for (int tick = 1; tick <= 30; ++tick) {
        const BlinkAction action = BlinkStep(counter);
        counter = action.counter;
        // Ticks 1 to 10 give 1 to 10, and tick 11 gives (11 - 1) % 10 + 1 = 1 again.
        QCOMPARE(counter, std::to_string((tick - 1) % 10 + 1));
        QCOMPARE(action.beep, tick % 2 == 0);
        beeps += action.beep ? 1 : 0;
        if (tick % 10 == 0) {
            QCOMPARE(action.color, std::optional(BlinkColors::Cyan));
        }
    }
    QCOMPARE(beeps, 15);
}

QTEST_GUILESS_MAIN(BlinkCycleTest)
#include "tst_blink_cycle.moc"
