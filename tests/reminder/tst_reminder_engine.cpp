/*
 * Checks the rules that decide whether a reminder may be armed, at which moment it falls due and
 * whether that moment has come. Times sit in the tables as QTime; Second() turns them into
 * optional seconds and At() into a LocalMoment, a day number with a second of that day. The
 * current moment is handed in as an argument, so the results do not depend on when the tests run.
 * The last test chains CheckArming, NextMomentAt and IsDue to show that they agree about the
 * second the clock shows.
 */
#include <QTest>
#include <QTime>

#include "reminder/reminder_engine.h"
#include "toolkit/text_view.h"

Q_DECLARE_METATYPE(ArmOutcome)

namespace {

// A time of day in the tables; an invalid QTime is a text that reads as no time.
std::optional<int> Second(QTime time) {
    return time.isValid() ? std::optional(time.msecsSinceStartOfDay() / 1000) : std::nullopt;
}

// Only a base to count from: the rows give whole-day offsets such as -1, 0 or 1.
constexpr std::int64_t kDay = 2'461'387;  // 2026-12-12

// The time must be valid, since the optional is dereferenced unchecked. The offset from UTC is
// left at its default, so moments built here all belong to the same wall clock.
LocalMoment At(int dayOffset, QTime time) {
    return {kDay + dayOffset, *Second(time)};
}

}  // namespace

class ReminderEngineTest : public QObject {
    Q_OBJECT

private slots:
    void checkArming_data();
    void checkArming();
    void checkArmingForSpan_data();
    void checkArmingForSpan();
    void momentAfter_data();
    void momentAfter();
    void nextMomentAt_data();
    void nextMomentAt();
    void snoozeEnd_data();
    void snoozeEnd();
    void isDue_data();
    void isDue();
    void isDueOnTheInstant_data();
    void isDueOnTheInstant();
    void acceptedClockTimeIsDueAtOnce();
};

void ReminderEngineTest::checkArming_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("time");
    QTest::addColumn<QTime>("timeOfDay");  // invalid: the time text reads as no time
    QTest::addColumn<QTime>("clock");      // invalid: the clock label before its first refresh
    QTest::addColumn<ArmOutcome>("expected");

    const QTime nine(9, 0, 0);
    const QTime none;
    QTest::newRow("later time accepted")
        << "موعد"
        << "10:30:00" << QTime(10, 30, 0) << nine << ArmOutcome::Accepted;
    // Equality counts as in time; the last test in the class relies on this together with
    // NextMomentAt and IsDue.
    QTest::newRow("time equal to the clock accepted")
        << "x"
        << "09:00:00" << nine << nine << ArmOutcome::Accepted;
    QTest::newRow("a second before the clock has gone by")
        << "x"
        << "08:59:59" << QTime(8, 59, 59) << nine << ArmOutcome::TimeGoneBy;
    // The time and the clock are both absent and would be turned down by themselves, so the
    // outcome shows that the message is checked first.
    QTest::newRow("empty message, time never looked at")
        << ""
        << "10:30" << none << none << ArmOutcome::MessageMissing;
    // The message is not trimmed, whereas blanks in the time box count as an empty box further
    // down.
    QTest::newRow("one blank is a message")
        << " "
        << "10:30:00" << QTime(10, 30, 0) << nine << ArmOutcome::Accepted;
    // The text equals the start time of 08:00:00 while its time of day is given as 23:00:00, so it
    // is the text that is matched with the start and not the seconds.
    QTest::newRow("start time rejected even when it comes after the clock")
        << "x"
        << "08:00:00" << QTime(23, 0, 0) << nine << ArmOutcome::TimeRejected;
    QTest::newRow("time box emptied") << "x"
                                      << "" << none << nine << ArmOutcome::TimeRejected;
    // Tab, no-break space and narrow no-break space are blanks like the plain space, so this is an
    // emptied box and not an unreadable time.
    QTest::newRow("time box of blanks")
        << "x"
        << " \t\u00A0\u202F" << none << nine << ArmOutcome::TimeRejected;
    QTest::newRow("a time the clock can never show")
        << "x"
        << "10:30" << none << nine << ArmOutcome::TimeUnreadable;
    // The typed text is judged before the clock: with both absent the outcome names the text. The
    // next row has a readable time, and there the absent clock decides.
    QTest::newRow("a time the clock can never show, before the clock's first refresh")
        << "x"
        << "10:30" << none << none << ArmOutcome::TimeUnreadable;
    QTest::newRow("clock caption before its first refresh")
        << "x"
        << "10:00:00" << QTime(10, 0, 0) << none << ArmOutcome::TimeRejected;
    QTest::newRow("midnight, from the last second of the day, has gone by")
        << "x"
        << "00:00:00" << QTime(0, 0, 0) << QTime(23, 59, 59) << ArmOutcome::TimeGoneBy;
    QTest::newRow("start time rejected even when it has gone by")
        << "x"
        << "08:00:00" << QTime(8, 0, 0) << nine << ArmOutcome::TimeRejected;
    QTest::newRow("empty message, though the time has gone by")
        << ""
        << "08:59:59" << QTime(8, 59, 59) << nine << ArmOutcome::MessageMissing;
    // Second 86399 against clock second 0; that 0 is a reading like others and does not mean a
    // missing clock.
    QTest::newRow("last second of the day, from midnight")
        << "x"
        << "23:59:59" << QTime(23, 59, 59) << QTime(0, 0, 0) << ArmOutcome::Accepted;
}

void ReminderEngineTest::checkArming() {
    QFETCH(QString, message);
    QFETCH(QString, time);
    QFETCH(QTime, timeOfDay);
    QFETCH(QTime, clock);
    QFETCH(ArmOutcome, expected);

    // The same start text serves all rows, so a row meets the start-time rule by having 08:00:00
    // in its time column.
    const QString startTime = QStringLiteral("08:00:00");
    QCOMPARE(CheckArming(TextView(message), TextView(time), TextView(startTime), Second(timeOfDay),
                         Second(clock)),
             expected);
}

// Accepted spans run from 1 to 86399 seconds: 0 is empty, and 86400 or more is too long.
void ReminderEngineTest::checkArmingForSpan_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<qint64>("span");  // seconds from the press
    QTest::addColumn<ArmOutcome>("expected");

    // QTest wants each cell to have exactly its column's type, hence the typed constant here and
    // qint64{600} below; a plain int would not match the span column.
    constexpr qint64 kDaySeconds = 24 * 60 * 60;
    QTest::newRow("ten minutes") << "موعد" << qint64{600} << ArmOutcome::Accepted;
    QTest::newRow("a second") << "x" << qint64{1} << ArmOutcome::Accepted;
    QTest::newRow("a day less a second") << "x" << kDaySeconds - 1 << ArmOutcome::Accepted;
    QTest::newRow("nothing") << "x" << qint64{0} << ArmOutcome::SpanEmpty;
    QTest::newRow("a day") << "x" << kDaySeconds << ArmOutcome::SpanTooLong;
    QTest::newRow("more than a day") << "x" << 3 * kDaySeconds << ArmOutcome::SpanTooLong;
    // A span of 0 would give SpanEmpty, so MessageMissing shows that the message is looked at
    // first.
    QTest::newRow("empty message, span never looked at")
        << "" << qint64{0} << ArmOutcome::MessageMissing;
    QTest::newRow("empty message, though the span is good")
        << "" << qint64{600} << ArmOutcome::MessageMissing;
}

void ReminderEngineTest::checkArmingForSpan() {
    QFETCH(QString, message);
    QFETCH(qint64, span);
    QFETCH(ArmOutcome, expected);

    QCOMPARE(CheckArmingForSpan(TextView(message), span), expected);
}

// The seconds carry over into the day at 86400. From 23:50:00, which is second 85800, a span of
// 599 ends on 86399 the same day, and 600 ends on second 0 of the next.
void ReminderEngineTest::momentAfter_data() {
    QTest::addColumn<QTime>("from");
    QTest::addColumn<qint64>("span");
    QTest::addColumn<int>("expectedDayOffset");
    QTest::addColumn<QTime>("expected");

    QTest::newRow("later the same day") << QTime(9, 0, 17) << qint64{600} << 0 << QTime(9, 10, 17);
    QTest::newRow("the day's last second")
        << QTime(23, 50, 0) << qint64{599} << 0 << QTime(23, 59, 59);
    QTest::newRow("midnight: the next day")
        << QTime(23, 50, 0) << qint64{600} << 1 << QTime(0, 0, 0);
    QTest::newRow("past midnight") << QTime(23, 55, 0) << qint64{600} << 1 << QTime(0, 5, 0);
    QTest::newRow("a day less a second, from midnight")
        << QTime(0, 0, 0) << qint64{86399} << 0 << QTime(23, 59, 59);
    QTest::newRow("nothing") << QTime(9, 0, 0) << qint64{0} << 0 << QTime(9, 0, 0);
}

void ReminderEngineTest::momentAfter() {
    QFETCH(QTime, from);
    QFETCH(qint64, span);
    QFETCH(int, expectedDayOffset);
    QFETCH(QTime, expected);

    QCOMPARE(MomentAfter(At(0, from), span), At(expectedDayOffset, expected));
}

// The search includes the second it starts from: at 9:00:00 the time 9:00:00 is today, while
// 8:59:59, one second less, is tomorrow.
void ReminderEngineTest::nextMomentAt_data() {
    QTest::addColumn<QTime>("from");
    QTest::addColumn<QTime>("time");
    QTest::addColumn<int>("expectedDayOffset");

    QTest::newRow("later the same day") << QTime(9, 0, 0) << QTime(21, 30, 0) << 0;
    QTest::newRow("the very second it is measured from") << QTime(9, 0, 0) << QTime(9, 0, 0) << 0;
    QTest::newRow("earlier: the next day") << QTime(9, 0, 0) << QTime(8, 59, 59) << 1;
    QTest::newRow("midnight, from the last second of the day")
        << QTime(23, 59, 59) << QTime(0, 0, 0) << 1;
    QTest::newRow("the last second of the day") << QTime(23, 59, 59) << QTime(23, 59, 59) << 0;
}

void ReminderEngineTest::nextMomentAt() {
    QFETCH(QTime, from);
    QFETCH(QTime, time);
    QFETCH(int, expectedDayOffset);

    QCOMPARE(NextMomentAt(At(0, from), *Second(time)), At(expectedDayOffset, time));
}

// A snooze lasts 600 seconds from the second it was chosen and is not rounded to the minute, so
// 9:59:55 gives 10:09:55. From 23:50:00 on it ends on the next day.
void ReminderEngineTest::snoozeEnd_data() {
    QTest::addColumn<QTime>("chosenAt");
    QTest::addColumn<int>("expectedDayOffset");
    QTest::addColumn<QTime>("expected");

    QTest::newRow("ten minutes later") << QTime(9, 0, 0) << 0 << QTime(9, 10, 0);
    QTest::newRow("to the second") << QTime(9, 59, 55) << 0 << QTime(10, 9, 55);
    QTest::newRow("the last second of the day") << QTime(23, 49, 59) << 0 << QTime(23, 59, 59);
    QTest::newRow("midnight: the next day") << QTime(23, 50, 0) << 1 << QTime(0, 0, 0);
    QTest::newRow("past midnight") << QTime(23, 55, 0) << 1 << QTime(0, 5, 0);
}

void ReminderEngineTest::snoozeEnd() {
    QFETCH(QTime, chosenAt);
    QFETCH(int, expectedDayOffset);
    QFETCH(QTime, expected);

    QCOMPARE(SnoozeEnd(At(0, chosenAt)), At(expectedDayOffset, expected));
}

void ReminderEngineTest::isDue_data() {
    QTest::addColumn<int>("armed");
    QTest::addColumn<int>("nowDayOffset");
    QTest::addColumn<QTime>("now");
    QTest::addColumn<bool>("expected");

    // Due today at 10:30:00.
    QTest::newRow("the due second") << 1 << 0 << QTime(10, 30, 0) << true;
    QTest::newRow("a second early") << 1 << 0 << QTime(10, 29, 59) << false;
    // Due means at or after the moment. A test for equality would miss the reminder whenever a
    // check skips the exact second.
    QTest::newRow("a check that comes late") << 1 << 0 << QTime(10, 30, 7) << true;
    QTest::newRow("not armed") << 0 << 0 << QTime(10, 30, 0) << false;
    // Only the value 1 counts as armed, so a test for non-zero would be wrong here.
    QTest::newRow("armed with another value") << 2 << 0 << QTime(10, 30, 0) << false;
    // The day outweighs the time of day: 9:00 is earlier than 10:30 but lies on the day after, so
    // the reminder is overdue. The next row is the reverse case.
    QTest::newRow("the next day, earlier in the day") << 1 << 1 << QTime(9, 0, 0) << true;
    QTest::newRow("the day before, later in the day") << 1 << -1 << QTime(23, 0, 0) << false;
}

void ReminderEngineTest::isDue() {
    QFETCH(int, armed);
    QFETCH(int, nowDayOffset);
    QFETCH(QTime, now);
    QFETCH(bool, expected);

    QCOMPARE(
        IsDue(static_cast<std::int16_t>(armed), At(nowDayOffset, now), At(0, QTime(10, 30, 0))),
        expected);
}

void ReminderEngineTest::isDueOnTheInstant_data() {
    QTest::addColumn<QTime>("now");
    QTest::addColumn<int>("offsetHours");  // of the wall clock at `now`
    QTest::addColumn<bool>("expected");

    // Due at 02:30 on a clock an hour ahead of UTC, which the clock two hours ahead showed an hour
    // before: on the night summer time ends.
    QTest::newRow("the first 02:30") << QTime(2, 30, 0) << 2 << false;
    QTest::newRow("the first 02:59:59") << QTime(2, 59, 59) << 2 << false;
    // 02:29:59 at one hour ahead is 01:29:59 UTC, a single second before the due instant of
    // 01:30:00 UTC.
    QTest::newRow("the second 02:29:59") << QTime(2, 29, 59) << 1 << false;
    QTest::newRow("the second 02:30") << QTime(2, 30, 0) << 1 << true;
    QTest::newRow("03:00 in winter time") << QTime(3, 0, 0) << 1 << true;
}

// Whatever the wall clock shows, a reminder is due when its instant comes.
void ReminderEngineTest::isDueOnTheInstant() {
    QFETCH(QTime, now);
    QFETCH(int, offsetHours);
    QFETCH(bool, expected);

    // The third value is the offset from UTC in seconds. Due is 9000 - 3600 = 5400 seconds into
    // the UTC day, while the first 02:30 is 9000 - 7200 = 1800, an hour too early though the wall
    // clock shows the same time.
    const LocalMoment due{kDay, *Second(QTime(2, 30, 0)), 3600};
    const LocalMoment at{kDay, *Second(now), offsetHours * 3600};
    QCOMPARE(IsDue(1, at, due), expected);
}

// A reminder set for the second the clock shows fires on the next check, not a day later.
void ReminderEngineTest::acceptedClockTimeIsDueAtOnce() {
    const LocalMoment clock = At(0, QTime(9, 0, 0));
    QCOMPARE(CheckArming(u"x", u"09:00:00", u"08:00:00", clock.second, clock.second),
             ArmOutcome::Accepted);
    // All three steps have to include the same second. If NextMomentAt skipped it, the moment
    // would fall on the next day and IsDue would say no for 24 hours.
    QVERIFY(IsDue(1, clock, NextMomentAt(clock, clock.second)));
}

QTEST_GUILESS_MAIN(ReminderEngineTest)
#include "tst_reminder_engine.moc"
