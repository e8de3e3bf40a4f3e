#include <QTest>

#include "reminder/reminder_engine.h"

Q_DECLARE_METATYPE(ArmOutcome)

namespace {

std::u16string_view View(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}

}  // namespace

class ReminderEngineTest : public QObject {
    Q_OBJECT

private slots:
    void checkArming_data();
    void checkArming();
    void isDue_data();
    void isDue();
    void acceptedClockTimeIsDueAtOnce();
};

void ReminderEngineTest::checkArming_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("startTime");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<bool>("timeIsClockText");
    QTest::addColumn<ArmOutcome>("expected");

    const QString start = QStringLiteral("08:00:00");
    QTest::newRow("later time accepted")
        << "موعد"
        << "10:30:00" << start << "09:00:00" << true << ArmOutcome::Accepted;
    QTest::newRow("empty message, time never looked at")
        << ""
        << "08:00:00" << start << "09:00:00" << false << ArmOutcome::MessageMissing;
    QTest::newRow("one blank is a message")
        << " "
        << "10:30:00" << start << "09:00:00" << true << ArmOutcome::Accepted;
    QTest::newRow("start time rejected even when it orders after the clock")
        << "x"
        << "23:00:00"
        << "23:00:00"
        << "09:00:00" << true << ArmOutcome::TimeRejected;
    QTest::newRow("earlier time rejected")
        << "x"
        << "08:59:59" << start << "09:00:00" << true << ArmOutcome::TimeRejected;
    QTest::newRow("time equal to the clock accepted")
        << "x"
        << "09:00:00" << start << "09:00:00" << true << ArmOutcome::Accepted;
    QTest::newRow("12-hour: 9 PM orders after 10 AM as text")
        << "x"
        << "9:30:00 PM"
        << "8:00:00 AM"
        << "10:00:00 AM" << true << ArmOutcome::Accepted;
    QTest::newRow("12-hour: 10 PM orders before 9 PM as text")
        << "x"
        << "10:00:00 PM"
        << "8:00:00 AM"
        << "9:00:00 PM" << true << ArmOutcome::TimeRejected;
    QTest::newRow("case-sensitive: lower-case pm orders after PM")
        << "x"
        << "9:00:00 pm"
        << "8:00:00 AM"
        << "9:00:00 PM" << true << ArmOutcome::Accepted;
    QTest::newRow("proper prefix orders first")
        << "x"
        << "09:00" << start << "09:00:00" << true << ArmOutcome::TimeRejected;
    QTest::newRow("clock caption before its first refresh")
        << "x"
        << "10:00:00" << start << "Label1" << true << ArmOutcome::TimeRejected;
    QTest::newRow("time the clock can never show")
        << "x"
        << "10:30" << start << "09:00:00" << false << ArmOutcome::TimeRejected;
    QTest::newRow("trailing blank the clock never shows")
        << "x"
        << "10:30:00 " << start << "09:00:00" << false << ArmOutcome::TimeRejected;
    QTest::newRow("Arabic-Indic digits order by code unit")
        << "x"
        << "٩:٣٠:٠٠ م"
        << "٨:٠٠:٠٠ ص"
        << "٩:٠٠:٠٠ ص" << true << ArmOutcome::Accepted;
}

void ReminderEngineTest::checkArming() {
    QFETCH(QString, message);
    QFETCH(QString, time);
    QFETCH(QString, startTime);
    QFETCH(QString, clock);
    QFETCH(bool, timeIsClockText);
    QFETCH(ArmOutcome, expected);

    QCOMPARE(CheckArming(View(message), View(time), View(startTime), View(clock), timeIsClockText),
             expected);
}

void ReminderEngineTest::isDue_data() {
    QTest::addColumn<int>("armed");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("time");
    QTest::addColumn<bool>("expected");

    QTest::newRow("armed and equal") << 1 << "10:30:00"
                                     << "10:30:00" << true;
    QTest::newRow("not armed") << 0 << "10:30:00"
                               << "10:30:00" << false;
    QTest::newRow("armed with another value") << 2 << "10:30:00"
                                              << "10:30:00" << false;
    QTest::newRow("a second later") << 1 << "10:30:01"
                                    << "10:30:00" << false;
    QTest::newRow("blank-sensitive") << 1 << "10:30:00"
                                     << "10:30:00 " << false;
    QTest::newRow("case-sensitive") << 1 << "9:00:00 PM"
                                    << "9:00:00 pm" << false;
    QTest::newRow("clock caption before its first refresh") << 1 << "Label1"
                                                            << "Label1" << true;
}

void ReminderEngineTest::isDue() {
    QFETCH(int, armed);
    QFETCH(QString, clock);
    QFETCH(QString, time);
    QFETCH(bool, expected);

    QCOMPARE(IsDue(static_cast<std::int16_t>(armed), View(clock), View(time)), expected);
}

// A reminder set for the second the clock shows now fires on the next check.
void ReminderEngineTest::acceptedClockTimeIsDueAtOnce() {
    const QString clock = QStringLiteral("09:00:00");
    QCOMPARE(CheckArming(u"x", View(clock), u"08:00:00", View(clock), true), ArmOutcome::Accepted);
    QVERIFY(IsDue(1, View(clock), View(clock)));
}

QTEST_GUILESS_MAIN(ReminderEngineTest)
#include "tst_reminder_engine.moc"
