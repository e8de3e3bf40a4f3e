/*
 * Tests the main window from what the user types to what the program answers: a refusal with its
 * text and focus, or an accepted reminder that opens the alert. A test builds its own program on
 * fake services, sets the fake wall clock, and hands a time and a message to the start button.
 * From there Timer1 brings the clock label up to date and Timer2 checks whether the reminder is
 * due. Tests let those timers run through the event loop, or tick them by hand where a check must
 * surely have happened. The outcome is read back from the boxes, from the messages and questions
 * the services recorded, and from whether the alert is loaded.
 */
#include <QDateTime>
#include <QFontDatabase>
#include <QScreen>
#include <QTimeZone>

#include "platform/times/clock_format.h"
#include "support/day_period_blank.h"
#include "window_test.h"

namespace {

// Title and flags are the same for each refusal in rejectsStart; the text and the control that
// takes the focus vary by row.
const QString kTitle = QStringLiteral("إنتبه");
constexpr unsigned kFlags = 0x80030;
// The blank at the end belongs to the expected text. The comparison is exact, so trimming it here
// would make the missing-message rows fail.
const QString kMessageMissing =
    QStringLiteral("المعذرة لقد نسيت ان تكتب الرسالة التي تذكرك بالموعد ");
// Expected for a box left as loaded, emptied or filled with blanks. A text that is there but
// cannot be read gets TimeUnreadable instead, with an example.
const QString kTimeRejected = QStringLiteral("عفواً لقد نسيت كتابة الوقت المطلوب");
// Says what is read, with a time to type isolated left to right and a span as the examples.
QString TimeUnreadable(const QString& example) {
    // The example is a parameter because it follows the clock and the locale of the test; the two
    // span texts below write 09:30 out and so fit just a clock between 09:00:00 and 09:29:59 in a
    // 24-hour format.
    return QStringLiteral(
               "عفواً، لم أفهم هذا الوقت.\n"
               "اكتب الساعة والدقائق، مثل \u2066%1\u2069، ولك أن تضيف الثواني،\n"
               "أو اكتب الساعة وحدها تتبعها «ص» أو «م»،\n"
               "أو اكتب المدة من الآن، مثل «بعد ١٠ دقائق».")
        .arg(example);
}
// At the fake clock's 09:00:00, the next whole half hour.
const QString kTimeUnreadable = TimeUnreadable(QStringLiteral("09:30"));
// Why a span names no time, and both ways to write one, with the same time ahead.
const QString kSpanEmpty = QStringLiteral(
    "عفواً، هذه المدة صفر، ولا يكون التذكير إلا بعد مدة من الآن.\n"
    "اكتب المدة من الآن، مثل «بعد ١٠ دقائق»،\n"
    "أو اكتب الساعة والدقائق، مثل \u206609:30\u2069.");
// A span of exactly 24 hours already gets this answer; the longest one accepted in these tests is
// 23 hours and 59 minutes.
const QString kSpanTooLong = QStringLiteral(
    "عفواً، هذه المدة يوم أو أكثر، ولا يكون التذكير إلا خلال ٢٤ ساعة من الآن.\n"
    "اكتب المدة من الآن، مثل «بعد ١٠ دقائق»،\n"
    "أو اكتب الساعة والدقائق، مثل \u206609:30\u2069.");

// A moment of the fake wall clock, "DAY HH:mm:ss", DAY counting from the fake's first day.
LocalMoment MomentOf(const QString& dayAndTime) {
    // Splits at the blank: "1 00:05:00" gives the day after the fake's first day and second 300.
    // Hours, minutes and seconds need two digits each, or the time does not parse.
    return {FakeServices::kFirstDay + dayAndTime.section(u' ', 0, 0).toInt(),
            QTime::fromString(dayAndTime.section(u' ', 1, 1), u"HH:mm:ss").msecsSinceStartOfDay() /
                1000};
}

// Sets day and time together, which a test that crosses midnight needs, since setting clockText
// alone leaves the day as it was. The second must lie from 0 to 86399: 300 becomes "00:05:00",
// while 86400 makes an invalid QTime and an empty text.
void SetWallClock(FakeServices& services, LocalMoment moment) {
    services.day = moment.day;
    services.clockText =
        QTime::fromMSecsSinceStartOfDay(moment.second * 1000).toString(u"HH:mm:ss");
}

}  // namespace

// Keeps no members, so nothing passes from one test to the next: each test function builds its own
// ProgramUnderTest. Qt Test pairs a slot ending in _data with the slot of the same name and runs
// the latter once for each row, so the two must be renamed together and the column names must
// match the QFETCH names.
class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void startsAsDesigned();
    void controlsStandWhereDesigned_data();
    void controlsStandWhereDesigned();
    void keyboardOrder();
    void facesHaveArabicCoverage_data();
    void facesHaveArabicCoverage();
    void clockKeepsRunning();
    void rejectsStart_data();
    void rejectsStart();
    void unreadableTimeGetsAnExampleAhead_data();
    void unreadableTimeGetsAnExampleAhead();
    void reminderFromStartToClickAway();
    void acceptedTimeTakesTheClocksText_data();
    void acceptedTimeTakesTheClocksText();
    void spanSetsTheMomentItNames_data();
    void spanSetsTheMomentItNames();
    void spanCountsFromThePress();
    void acrossSummerTime_data();
    void acrossSummerTime();
    void timeShownByALaggingClockIsDueAtOnce();
    void dueUnderAMovingClock_data();
    void dueUnderAMovingClock();
    void typedMarkupStaysText();
    void firesOnceForOneStart();
    void exitEndsTheProgram();
};

// Checks the window just after loading, before a time or a message is entered. The blanks around
// the window title are part of what is expected.
void MainWindowTest::startsAsDesigned() {
    ProgramUnderTest program;
    FormWindow* window = program.Window<Form1>();

    QVERIFY(window->isVisible());
    QCOMPARE(window->windowTitle(), QStringLiteral(" تذكيرك بمواعيدك "));
    QCOMPARE(window->size(), QSize(500, 321));
    QVERIFY(window->windowFlags().testFlag(Qt::FramelessWindowHint));
    // The top edge is 13 pixels below the top of the screen, and the window is centred across it.
    // Comparing centres holds for a window 500 wide: on a screen 1920 wide it starts at 710, and
    // both centres come out as 959 after integer division.
    QCOMPARE(window->y(), window->screen()->geometry().top() + 13);
    QCOMPARE(window->geometry().center().x(), window->screen()->geometry().center().x());
    QCOMPARE(program.TimeBox()->text(), QStringLiteral("09:00:00"));  // the clock at load
    // This box stays hidden, but its text matters: reminderFromStartToClickAway expects the same
    // words as the title of the alert.
    QCOMPARE(program.Main<QLineEdit>("Text3")->text(),
             QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));
    QCOMPARE(program.Button("Command2")->text(), QStringLiteral("خــــروج"));
    QVERIFY(!program.Main<QLabel>("Label1")->isEnabled());
    // isHidden reports a control hidden in its own right, not one that is invisible merely because
    // its window is not shown.
    QVERIFY(program.Main<QLabel>("Label4")->isHidden());
    QVERIFY(program.Main<QLineEdit>("Text3")->isHidden());
    QCOMPARE(program.MessageBox()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(program.Button("Command3")->layoutDirection(), Qt::RightToLeft);
    // A time reads left to right even in an Arabic window, so its box must not take the direction
    // that the about button has.
    QCOMPARE(program.TimeBox()->layoutDirection(), Qt::LeftToRight);
}

// Each rectangle is left, top, width, height, relative to the control's parent. Neighbours may
// touch: Label1 covers columns 144 to 240, and Label5 begins at 240.
void MainWindowTest::controlsStandWhereDesigned_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    QTest::newRow("Label5, the time now is") << "Label5" << QRect(240, 56, 113, 17);
    QTest::newRow("Label1, the clock") << "Label1" << QRect(144, 56, 97, 17);
    QTest::newRow("Label2, enter the time") << "Label2" << QRect(160, 80, 185, 25);
    QTest::newRow("Text1, the time") << "Text1" << QRect(168, 104, 161, 25);
    QTest::newRow("Label3, write your message") << "Label3" << QRect(152, 144, 193, 25);
    QTest::newRow("Text2, the message") << "Text2" << QRect(56, 168, 385, 47);
    QTest::newRow("Command2, exit") << "Command2" << QRect(24, 288, 49, 17);
    QTest::newRow("Command1, start") << "Command1" << QRect(80, 288, 81, 17);
    QTest::newRow("Command3, about") << "Command3" << QRect(168, 288, 57, 17);
}

void MainWindowTest::controlsStandWhereDesigned() {
    QFETCH(QString, name);
    QFETCH(QRect, pixels);

    ProgramUnderTest program;
    QCOMPARE(program.Main<QWidget>(qPrintable(name))->geometry(), pixels);
}

// Walks the Tab order once round. The message box has the focus at the start and is the last one
// expected, so five presses also prove that the circle closes.
void MainWindowTest::keyboardOrder() {
    ProgramUnderTest program;
    // QApplication::focusWidget gives null while no window of the program is active, so the
    // activation has to be waited for before the focus is read.
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form1>()));
    QTRY_COMPARE(QApplication::focusWidget(), program.MessageBox());

    const QList<QWidget*> expected = {program.TimeBox(), program.Button("Command1"),
                                      program.Button("Command2"), program.Button("Command3"),
                                      program.MessageBox()};
    for (QWidget* next : expected) {
        // The key goes to whichever control has the focus at that moment. The first press lands in
        // the message box and so also shows that Tab leaves it instead of being typed into the
        // text.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

// The design's face is fetched for the failure text alone; the check itself concerns the family
// that the control ends up with.
void MainWindowTest::facesHaveArabicCoverage_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("designFace");

    QTest::newRow("Windows UI, the clock") << "Label1"
                                           << "Windows UI";
    QTest::newRow("Simplified Arabic, write your message") << "Label3"
                                                           << "Simplified Arabic";
    QTest::newRow("Tahoma, the message") << "Text2"
                                         << "Tahoma";
}

// The design's faces are Windows fonts; each stands in for an installed face that writes Arabic,
// so that no text comes out as boxes.
void MainWindowTest::facesHaveArabicCoverage() {
    QFETCH(QString, name);
    QFETCH(QString, designFace);

    ProgramUnderTest program;
    const QString family = program.Main<QWidget>(qPrintable(name))->font().family();
    // QFont::family names the family asked for, not one Qt would fall back to when drawing. The
    // control's font must therefore itself name an installed family with Arabic support; where
    // none is installed, the test fails.
    QVERIFY2(QFontDatabase::families(QFontDatabase::Arabic).contains(family),
             qPrintable(QStringLiteral("%1 became %2").arg(designFace, family)));
}

void MainWindowTest::clockKeepsRunning() {
    ProgramUnderTest program;
    QCOMPARE(program.Clock()->text(), QStringLiteral("Label1"));  // the design's, until a tick
    // Nothing is ticked by hand here: QTRY runs the event loop, so the program's own timer has to
    // change the label, each time within a second. Two further changes show that it repeats and
    // does not stop after the first tick.
    QTRY_COMPARE_WITH_TIMEOUT(program.Clock()->text(), QStringLiteral("09:00:00"), 1000);
    program.services.clockText = QStringLiteral("09:00:01");
    QTRY_COMPARE_WITH_TIMEOUT(program.Clock()->text(), QStringLiteral("09:00:01"), 1000);
    program.services.clockText = QStringLiteral("09:00:02");
    QTRY_COMPARE_WITH_TIMEOUT(program.Clock()->text(), QStringLiteral("09:00:02"), 1000);
}

// Each row gives what is typed, the refusal expected and the control that should have the focus
// afterwards, which is the one to correct. The rows run with the fake clock at its first reading,
// 09:00:00.
void MainWindowTest::rejectsStart_data() {
    QTest::addColumn<QString>("time");  // null: the time box as loaded
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("expectedText");
    QTest::addColumn<QString>("expectedFocus");

    // Left null on purpose: rejectsStart tests isNull to tell a box nobody touched from one whose
    // text the row sets.
    const QString asLoaded;
    // Two things are missing here and one message is expected, so this row pins the order: the
    // message is asked for before the time is looked at.
    QTest::newRow("no message, though the time is also unchanged")
        << asLoaded << "" << kMessageMissing << "Text2";
    // The box is loaded with 09:00:00, a perfectly readable time, yet leaving it unchanged counts
    // as not having written one. A time typed to equal the clock is another matter and is
    // accepted, as dueUnderAMovingClock shows.
    QTest::newRow("time box untouched") << asLoaded << "موعد" << kTimeRejected << "Text1";
    QTest::newRow("time box emptied") << ""
                                      << "موعد" << kTimeRejected << "Text1";
    // U+202F is a narrow no-break space, so blanks other than the ordinary one must count as blank
    // too.
    QTest::newRow("time box of blanks") << "  \u202F"
                                        << "موعد" << kTimeRejected << "Text1";
    QTest::newRow("no such minute") << "10:60"
                                    << "موعد" << kTimeUnreadable << "Text1";
    QTest::newRow("stray letters") << "10:30 x"
                                   << "موعد" << kTimeUnreadable << "Text1";
    // 13:00 is readable by itself; together with a day period it contradicts the 12-hour clock and
    // is refused rather than guessed at.
    QTest::newRow("hour 13 with a day period") << "13:00 PM"
                                               << "موعد" << kTimeUnreadable << "Text1";
    QTest::newRow("a span that says not of what") << "بعد ١٠"
                                                  << "موعد" << kTimeUnreadable << "Text1";
    // The same order as in the first row, with a span: a good time does not hide the missing
    // message.
    QTest::newRow("no message, though the span is good") << "بعد ١٠ دقائق"
                                                         << "" << kMessageMissing << "Text2";
    QTest::newRow("a span of nothing") << "+0"
                                       << "موعد" << kSpanEmpty << "Text1";
    QTest::newRow("a span of no minutes") << "بعد ٠ دقيقة"
                                          << "موعد" << kSpanEmpty << "Text1";
    // The limit itself: 24 hours from now is already too long, where "+23:59" in
    // spanSetsTheMomentItNames is accepted.
    QTest::newRow("a span of a day") << "in 24 hours"
                                     << "موعد" << kSpanTooLong << "Text1";
    QTest::newRow("a span of more than a day") << "بعد ٢٥ ساعة"
                                               << "موعد" << kSpanTooLong << "Text1";
}

void MainWindowTest::rejectsStart() {
    QFETCH(QString, time);
    QFETCH(QString, message);
    QFETCH(QString, expectedText);
    QFETCH(QString, expectedFocus);

    ProgramUnderTest program;
    // Without an active window the focus check further down would read a null widget.
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form1>()));  // where the focus can go
    QVERIFY(program.Arm(time.isNull() ? program.TimeBox()->text() : time, message));

    // The count is checked before front is called, which on an empty vector is undefined; QCOMPARE
    // leaves the function when it fails.
    QCOMPARE(program.services.messages.size(), 1u);
    const FakeServices::Message& shown = program.services.messages.front();
    QCOMPARE(shown.text, expectedText);
    QCOMPARE(shown.title, kTitle);
    QCOMPARE(shown.flags, kFlags);
    QCOMPARE(QApplication::focusWidget()->objectName(), expectedFocus);
    // A refusal leaves the main window in view for correction, whereas an accepted reminder hides
    // it.
    QVERIFY(program.MainVisible());
    QVERIFY(!program.AlertLoaded());
    // Nothing typed is lost.
    if (!time.isNull()) {
        QCOMPARE(program.TimeBox()->text(), time);
    }
    QCOMPARE(program.MessageBox()->toPlainText(), message);
}

// The example is the first whole or half hour strictly after the clock: 09:10:00 gives 09:30, but
// 09:30:00 gives 10:00, as a time equal to the clock would not be ahead.
void MainWindowTest::unreadableTimeGetsAnExampleAhead_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("clock");
    QTest::addColumn<QString>("example");

    QTest::newRow("C at 09:10") << "C"
                                << "09:10:00"
                                << "09:30";
    QTest::newRow("C on the half hour: the next one") << "C"
                                                      << "09:30:00"
                                                      << "10:00";
    // One second is enough to be ahead: 09:59:59 still gives 10:00 and does not skip to 10:30.
    QTest::newRow("C a second before the hour") << "C"
                                                << "09:59:59"
                                                << "10:00";
    // The next half hour after 23:45 belongs to the next day, so the example wraps to 00:00. This
    // is the row for which the program is expected to ask a question once the example is typed.
    QTest::newRow("C late at night: midnight") << "C"
                                               << "23:45:00"
                                               << "00:00";
    QTest::newRow("en_US at 09:10") << "en_US"
                                    << "09:10:00"
                                    << "9:30 AM";
    QTest::newRow("ar_EG at 09:10, its own digits") << "ar_EG"
                                                    << "09:10:00"
                                                    << "٩:٣٠ ص";
    QTest::newRow("ar_SA in the evening") << "ar_SA"
                                          << "21:40:10"
                                          << "١٠:٠٠ م";
    QTest::newRow("fa_IR at 09:10, its own digits") << "fa_IR"
                                                    << "09:10:00"
                                                    << "۹:۳۰";
    QTest::newRow("de_DE at 09:10") << "de_DE"
                                    << "09:10:00"
                                    << "09:30";
}

// A text that is no time is answered with a time of the clock's own writing, without seconds,
// that is still ahead once typed; typed, it is taken.
void MainWindowTest::unreadableTimeGetsAnExampleAhead() {
    QFETCH(QString, locale);
    QFETCH(QString, clock);
    QFETCH(QString, example);

    const QString shownExample = WithDayPeriodBlank(example, QLocale(locale));
    ProgramUnderTest program{QLocale(locale)};
    program.services.clockText = clock;
    // The words mean "afternoon" but begin with the word that opens an Arabic span. With no amount
    // after it, the text must be answered as an unreadable time, not as an empty or overlong span.
    QVERIFY(program.Arm(QStringLiteral("بعد الظهر"), QStringLiteral("موعد")));
    QCOMPARE(program.services.messages.size(), 1u);
    QCOMPARE(program.services.messages.front().text, TimeUnreadable(shownExample));

    QVERIFY(program.Arm(shownExample, QStringLiteral("موعد")));
    // Still one message, the one from the first attempt: typing the example back brought no second
    // refusal.
    QCOMPARE(program.services.messages.size(), 1u);
    // Typed at 23:45, 00:00 means tomorrow, and the program asks about it once. The other examples
    // fall later on the same day and raise no question.
    QCOMPARE(program.services.questions.size(), example == u"00:00" ? 1u : 0u);
}

// Follows one reminder the whole way: accepted without a message, silent one second early, open at
// its second, sent away by a click, and the main window back with its clock still running.
void MainWindowTest::reminderFromStartToClickAway() {
    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:05"), QStringLiteral("اجتماع الفريق")));
    QVERIFY(program.services.messages.empty());
    QVERIFY(!program.MainVisible());

    // Waiting until the label shows 09:00:04 proves that the program has seen this second, so the
    // missing alert means not yet due rather than not yet looked.
    program.services.clockText = QStringLiteral("09:00:04");
    QTRY_COMPARE(program.Clock()->text(), QStringLiteral("09:00:04"));
    QVERIFY(!program.AlertLoaded());

    program.services.clockText = QStringLiteral("09:00:05");
    QTRY_VERIFY(program.AlertLoaded());
    QCOMPARE(program.services.beeps, 1);  // the trigger's one beep
    FormWindow* alert = program.Window<Form2>();
    QVERIFY(alert->isVisible());
    QVERIFY(!program.MainVisible());
    QCOMPARE(alert->windowTitle(), QStringLiteral("إنتبــه   ...  حـان الآن موعــد"));
    QCOMPARE(program.AlertMessage()->toPlainText(), QStringLiteral("اجتماع الفريق"));

    PassAlertsFirstMoment(program);
    // Mouse events of a scrolling text control arrive at its viewport, so the click is sent there
    // and not to the control itself.
    QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
    QVERIFY(!program.AlertLoaded());
    QVERIFY(program.MainVisible());
    // Back as it was left, the clock still running.
    QCOMPARE(program.TimeBox()->text(), QStringLiteral("09:00:05"));
    QCOMPARE(program.MessageBox()->toPlainText(), QStringLiteral("اجتماع الفريق"));
    program.services.clockText = QStringLiteral("09:00:06");
    QTRY_COMPARE(program.Clock()->text(), QStringLiteral("09:00:06"));
    // Sending the alert away returns to the main window; it must not end the program.
    QVERIFY(!program.services.ended);
}

// Besides the text the box should take, a row gives the due time as a 24-hour wall clock, so that
// a 12-hour text cannot hide a mistake between morning and evening.
void MainWindowTest::acceptedTimeTakesTheClocksText_data() {
    QTest::addColumn<QString>("locale");  // of the clock's time format
    QTest::addColumn<QString>("clock");   // the wall clock as the start button is pressed
    QTest::addColumn<QString>("time");
    QTest::addColumn<QString>("shown");  // in the time box once accepted
    QTest::addColumn<QString>("due");    // the wall clock that brings the alert

    QTest::newRow("Arabic-Indic digits") << "C"
                                         << "09:00:00"
                                         << "٠٩:٠٠:٠٥"
                                         << "09:00:05"
                                         << "09:00:05";
    QTest::newRow("Extended Arabic-Indic digits") << "C"
                                                  << "09:00:00"
                                                  << "۰۹:۰۰:۰۵"
                                                  << "09:00:05"
                                                  << "09:00:05";
    QTest::newRow("hours and minutes") << "C"
                                       << "09:00:00"
                                       << "10:30"
                                       << "10:30:00"
                                       << "10:30:00";
    // Without a day period, 10:30 is the next one ahead on a 12-hour clock: at 21:00 that is
    // 22:30, while at 09:00 in the next row it is 10:30 in the morning.
    QTest::newRow("en_US: 10:30 at 9 PM is tonight") << "en_US"
                                                     << "21:00:00"
                                                     << "10:30"
                                                     << "10:30:00 PM"
                                                     << "22:30:00";
    QTest::newRow("en_US: 10:30 at 9 AM is this morning") << "en_US"
                                                          << "09:00:00"
                                                          << "10:30"
                                                          << "10:30:00 AM"
                                                          << "10:30:00";
    // What is typed need not be in the clock's style: 22:30 is understood and then rewritten as
    // half past ten in the evening in the locale's own digits.
    QTest::newRow("ar_EG: 24-hour time in Latin digits") << "ar_EG"
                                                         << "09:00:00"
                                                         << "22:30"
                                                         << "١٠:٣٠:٠٠ م"
                                                         << "22:30:00";
    QTest::newRow("ar_EG: مساءً") << "ar_EG"
                                 << "21:00:00"
                                 << "10:30 مساءً"
                                 << "١٠:٣٠:٠٠ م"
                                 << "22:30:00";
}

// A time typed as people type it is a time the clock shows: the box takes the clock's own text for
// it, and the reminder fires when the clock shows that text.
void MainWindowTest::acceptedTimeTakesTheClocksText() {
    QFETCH(QString, locale);
    QFETCH(QString, clock);
    QFETCH(QString, time);
    QFETCH(QString, shown);
    QFETCH(QString, due);

    ProgramUnderTest program{QLocale(locale)};
    program.services.clockText = clock;
    QVERIFY(program.Arm(time, QStringLiteral("موعد")));
    QVERIFY(program.services.messages.empty());
    QVERIFY(!program.MainVisible());
    QCOMPARE(program.TimeBox()->text(), WithDayPeriodBlank(shown, QLocale(locale)));

    const QTime dueTime = QTime::fromString(due, QStringLiteral("HH:mm:ss"));
    // One second before the due time, for example 10:29:59 for 10:30:00. Timer2 is ticked by hand
    // so that a check has certainly run at that second and found nothing due.
    program.services.clockText = dueTime.addSecs(-1).toString(QStringLiteral("HH:mm:ss"));
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(!program.AlertLoaded());
    program.services.clockText = due;
    QTRY_VERIFY(program.AlertLoaded());
}

void MainWindowTest::spanSetsTheMomentItNames_data() {
    QTest::addColumn<QString>("locale");     // of the clock's time format
    QTest::addColumn<QString>("pressedAt");  // the wall clock as start is pressed: "DAY time"
    QTest::addColumn<QString>("span");
    QTest::addColumn<QString>("due");  // the wall clock that brings the alert

    QTest::newRow("ten minutes in Arabic") << "C"
                                           << "0 09:00:00"
                                           << "بعد ١٠ دقائق"
                                           << "0 09:10:00";
    // The seconds of the press are kept: ten minutes from 09:00:17 is 09:10:17, not 09:10:00. A
    // bare number after the plus sign counts minutes.
    QTest::newRow("to the second") << "C"
                                   << "0 09:00:17"
                                   << "+10"
                                   << "0 09:10:17";
    QTest::newRow("hours and minutes") << "C"
                                       << "0 09:00:00"
                                       << "+1:30"
                                       << "0 10:30:00";
    QTest::newRow("en_US: the 12-hour clock's text") << "en_US"
                                                     << "0 21:00:00"
                                                     << "in half an hour"
                                                     << "0 21:30:00";
    QTest::newRow("ar_EG: the clock's own digits") << "ar_EG"
                                                   << "0 09:00:00"
                                                   << "بعد ساعة ونصف"
                                                   << "0 10:30:00";
    QTest::newRow("fr_FR") << "fr_FR"
                           << "0 09:00:00"
                           << "dans une demi-heure"
                           << "0 09:30:00";
    QTest::newRow("fa_IR") << "fa_IR"
                           << "0 09:00:00"
                           << "۱۰ دقیقه دیگر"
                           << "0 09:10:00";
    // The due time falls on day 1, and the test expects no question. A span already says how far
    // off it is, unlike a bare 00:00 typed late in the evening, which does bring one.
    QTest::newRow("past midnight: tomorrow, without a question") << "C"
                                                                 << "0 23:55:00"
                                                                 << "بعد ١٠ دقائق"
                                                                 << "1 00:05:00";
    QTest::newRow("en_US: past midnight, 12 AM") << "en_US"
                                                 << "0 23:30:00"
                                                 << "in an hour"
                                                 << "1 00:30:00";
    // The longest span tried here: 23 hours and 59 minutes after 09:00:00 is 08:59:00 on the next
    // day.
    QTest::newRow("a day less a minute") << "C"
                                         << "0 09:00:00"
                                         << "+23:59"
                                         << "1 08:59:00";
}

// A span sets the reminder for the moment it names from the press, and from then on it is a time
// like any other: the box, the tray, the logout hold and the alert name it as the clock writes it.
void MainWindowTest::spanSetsTheMomentItNames() {
    QFETCH(QString, locale);
    QFETCH(QString, pressedAt);
    QFETCH(QString, span);
    QFETCH(QString, due);

    ProgramUnderTest program{QLocale(locale)};
    SetWallClock(program.services, MomentOf(pressedAt));
    QVERIFY(program.Arm(span, QStringLiteral("موعد")));
    QVERIFY(program.services.messages.empty());
    QVERIFY(program.services.questions.empty());
    QVERIFY(!program.MainVisible());

    const LocalMoment dueMoment = MomentOf(due);
    // The expected text comes from ClockFormat for the row's locale, and the box, the waiting
    // time, the logout hold and the alert are each compared with that one text.
    const QString shown = ClockFormat(QLocale(locale)).Text(dueMoment.second);
    QCOMPARE(program.TimeBox()->text(), shown);
    QCOMPARE(program.host.Instance<Form1>().WaitingTime(), std::optional(shown));
    QCOMPARE(program.services.logoutHeldFor,
             std::optional(QStringLiteral("تذكيرك للساعة \u2066%1\u2069 ما زال ينتظر").arg(shown)));

    // Steps back one second and over midnight if need be: second 300 becomes 299 on the same day,
    // while second 0 becomes 86399 of the day before. Adding a day first keeps the remainder from
    // going negative.
    const LocalMoment secondBefore{dueMoment.day - (dueMoment.second == 0 ? 1 : 0),
                                   (dueMoment.second + 24 * 60 * 60 - 1) % (24 * 60 * 60)};
    SetWallClock(program.services, secondBefore);
    // The label is brought up to date before the due check, so that label and wall clock agree at
    // the moment Timer2 looks.
    QVERIFY(program.TickMain("Timer1"));
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(!program.AlertLoaded());
    SetWallClock(program.services, dueMoment);
    QVERIFY(program.TickMain("Timer1"));
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(program.AlertLoaded());
    QCOMPARE(program.Alert<QLabel>("Label3")->text(), shown);
}

// The clock label may be half a minute behind when start is pressed: a span counts from the press.
void MainWindowTest::spanCountsFromThePress() {
    ProgramUnderTest program;
    // Fixes the label at 09:00:00, after which the wall clock moves on 30 seconds. Counted from
    // the label, the box would show 09:10:00; the expected 09:10:30 can come from the press alone.
    QVERIFY(program.TickMain("Timer1"));
    program.services.clockText = QStringLiteral("09:00:30");
    QVERIFY(program.Press(QStringLiteral("+10"), QStringLiteral("موعد")));
    QCOMPARE(program.TimeBox()->text(), QStringLiteral("09:10:30"));
}

void MainWindowTest::acrossSummerTime_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("pressedAt");  // UTC
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");    // in the box, on the local clock
    QTest::addColumn<QString>("due");      // UTC
    QTest::addColumn<QString>("snoozed");  // in the box, put off from the alert at `due`

    // Berlin goes from 02:00 CET to 03:00 CEST on 2026-03-29 (01:00 UTC), and from 03:00 CEST
    // back to 02:00 CET on 2026-10-25 (01:00 UTC); Cairo from 24:00 EEST back to 23:00 EET on
    // 2026-10-29 (21:00 UTC).
    const QByteArray berlin("Europe/Berlin");
    // 00:45 UTC is 01:45 in Berlin. Thirty minutes later the clock has jumped an hour, so the box
    // shows 03:15 and not 02:15; ten minutes more give 03:25.
    QTest::newRow("Berlin, forward: a span") << berlin << "2026-03-29T00:45:00Z"
                                             << "in 30 minutes"
                                             << "03:15:00"
                                             << "2026-03-29T01:15:00Z"
                                             << "03:25:00";
    // The alert itself comes before the change, at 01:55 local time. Putting it off by ten real
    // minutes leads to 01:05 UTC, which the clock shows as 03:05.
    QTest::newRow("Berlin, forward: put off across the change") << berlin << "2026-03-29T00:45:00Z"
                                                                << "in 10 minutes"
                                                                << "01:55:00"
                                                                << "2026-03-29T00:55:00Z"
                                                                << "03:05:00";
    // 02:30 does not exist on this night. The first time shown after it is 03:00:00, at 01:00 UTC,
    // and that becomes the reminder's time.
    QTest::newRow("Berlin, forward: a time the clock skips") << berlin << "2026-03-29T00:45:00Z"
                                                             << "02:30"
                                                             << "03:00:00"
                                                             << "2026-03-29T01:00:00Z"
                                                             << "03:10:00";
    // The press is at the first 02:30, and one real hour later the clock shows 02:30 again. The
    // reminder must therefore be kept as an instant: by its text it would be due at once.
    QTest::newRow("Berlin, back: a span") << berlin << "2026-10-25T00:30:00Z"
                                          << "in an hour"
                                          << "02:30:00"
                                          << "2026-10-25T01:30:00Z"
                                          << "02:40:00";
    // Pressed at 02:10 the second time round. The first 02:30 was at 00:30 UTC and has passed, so
    // the one at 01:30 UTC is meant, twenty minutes ahead.
    QTest::newRow("Berlin, back: a time the clock shows twice, from the second time round")
        << berlin << "2026-10-25T01:10:00Z"
        << "02:30"
        << "02:30:00"
        << "2026-10-25T01:30:00Z"
        << "02:40:00";
    // Here the repeated hour is the last one before midnight: 23:30 summer time plus an hour is
    // 23:30 winter time, still on the same date.
    QTest::newRow("Cairo, back: a span") << QByteArray("Africa/Cairo") << "2026-10-29T20:30:00Z"
                                         << "بعد ساعة"
                                         << "23:30:00"
                                         << "2026-10-29T21:30:00Z"
                                         << "23:40:00";
}

// A span is real time and a time typed is due when the clock first shows it or a later one; the
// box shows either on the local clock, and the alert comes at that instant, not a second before.
void MainWindowTest::acrossSummerTime() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, pressedAt);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(QString, due);
    QFETCH(QString, snoozed);

    const QTimeZone timeZone(zone);
    QVERIFY2(timeZone.isValid(), zone.constData());
    ProgramUnderTest program;
    program.services.SetTimeZone(timeZone);
    // The rows give UTC with a Z, which ISODate parsing honours, so the machine's own time zone
    // plays no part. Instants are used because a local time can name two moments on the night the
    // clock goes back.
    const auto secondsOf = [](const QString& utc) {
        return QDateTime::fromString(utc, Qt::ISODate).toSecsSinceEpoch();
    };
    program.services.SetInstant(secondsOf(pressedAt));
    QVERIFY(program.Arm(typed, QStringLiteral("موعد")));
    QVERIFY(program.services.messages.empty());
    QCOMPARE(program.TimeBox()->text(), shown);
    // Where the clock shows the time again later, its first showing is no moment of the alert's.
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(!program.AlertLoaded());

    program.services.SetInstant(secondsOf(due) - 1);
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(!program.AlertLoaded());
    program.services.SetInstant(secondsOf(due));
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(program.AlertLoaded());

    // The fake clock still stands at the due instant, so the new time is ten minutes of real time
    // after it.
    emit program.services.notification.snoozeRequested();
    QCOMPARE(program.TimeBox()->text(), snoozed);
}

// The clock label may still show a second the wall clock has just left. A time typed as the label
// shows it is measured from the label: accepted and due at once, not a day later.
void MainWindowTest::timeShownByALaggingClockIsDueAtOnce() {
    ProgramUnderTest program;
    program.services.clockText = QStringLiteral("09:00:03");
    QTRY_COMPARE(program.Clock()->text(), QStringLiteral("09:00:03"));
    // With Timer1 stopped the label stays at 09:00:03 while the wall clock moves to 09:00:04.
    // Measured from the wall clock, the typed 09:00:03 would have just passed and would mean
    // tomorrow.
    program.Main<QTimer>("Timer1")->stop();
    program.services.clockText = QStringLiteral("09:00:04");

    program.TimeBox()->setText(QStringLiteral("09:00:03"));
    program.MessageBox()->setPlainText(QStringLiteral("موعد"));
    QTest::mouseClick(program.Button("Command1"), Qt::LeftButton);
    QVERIFY(program.services.messages.empty());
    QVERIFY(!program.MainVisible());
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(program.AlertLoaded());
}

// firesAt is an index into checks, counted from 0. Each row lists at least the check expected to
// open the alert, and most go on to a later one that must stay quiet.
void MainWindowTest::dueUnderAMovingClock_data() {
    QTest::addColumn<QString>("armedAt");     // the wall clock as the reminder is armed: "DAY time"
    QTest::addColumn<QString>("time");        // the time typed
    QTest::addColumn<QStringList>("checks");  // the wall clock at each later check
    QTest::addColumn<int>("firesAt");         // the check that opens the alert

    // The checks jump from 09:00:02 to 09:00:09 and miss 09:00:05 altogether, so a test for
    // equality with the due second would not fire; on or after is what counts.
    QTest::newRow("forward past the due second, no check seeing it")
        << "0 09:00:00"
        << "09:00:05" << QStringList{"0 09:00:02", "0 09:00:09", "0 09:00:10"} << 1;
    QTest::newRow("back: nothing early, then at the due second")
        << "0 09:00:00"
        << "09:00:05" << QStringList{"0 08:00:00", "0 09:00:04", "0 09:00:05", "0 09:00:06"} << 2;
    QTest::newRow("equal to the clock: at once") << "0 09:00:02"
                                                 << "09:00:02" << QStringList{"0 09:00:02"} << 0;
    QTest::newRow("forward over midnight")
        << "0 23:59:50"
        << "23:59:58" << QStringList{"0 23:59:57", "1 00:00:03", "1 00:00:04"} << 1;
    // 23:59:55 is a larger time of day than 00:00:20 but belongs to the day before. Comparing
    // without the day would open the alert at the first check.
    QTest::newRow("back over midnight: nothing early")
        << "1 00:00:10"
        << "00:00:20" << QStringList{"0 23:59:55", "0 23:59:59", "1 00:00:19", "1 00:00:20"} << 3;
    // The first check comes more than a day late and opens the alert. The second falls on 09:00:05
    // again, one day on, and must not open another.
    QTest::newRow("a stop longer than a day fires once")
        << "0 09:00:00"
        << "09:00:05" << QStringList{"1 09:00:03", "1 09:00:05", "2 09:00:06"} << 0;
}

// The reminder fires at the first check on or after its moment, whatever the wall clock did in
// between, and once; the alert shows the time it was due, which is the time then when it is on
// time.
void MainWindowTest::dueUnderAMovingClock() {
    QFETCH(QString, armedAt);
    QFETCH(QString, time);
    QFETCH(QStringList, checks);
    QFETCH(int, firesAt);

    ProgramUnderTest program;
    program.services.SetWallClock(armedAt);
    QVERIFY(program.Arm(time, QStringLiteral("موعد")));
    QVERIFY(program.services.messages.empty());
    QVERIFY(!program.MainVisible());

    for (int check = 0; check < checks.size(); ++check) {
        program.services.SetWallClock(checks[check]);
        QVERIFY(program.TickMain("Timer1"));
        QVERIFY(program.TickMain("Timer2"));
        // Compared at each check, not just the expected one, so an early alert, a missing one and
        // a second one all fail here.
        QCOMPARE(program.AlertLoaded(), check == firesAt);
        if (program.AlertLoaded()) {
            QCOMPARE(program.Alert<QLabel>("Label3")->text(), program.TimeBox()->text());
            PassAlertsFirstMoment(program);
            // The alert is sent away inside the loop; left open, it would still be loaded at the
            // next check and look like a second firing.
            QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
        }
    }
}

// The tags must come back character for character. Had the alert read the message as rich text,
// toPlainText would return it without them.
void MainWindowTest::typedMarkupStaysText() {
    ProgramUnderTest program;
    const QString typed = QStringLiteral("<b>x</b> <img src=\"file:///etc/passwd\">");
    QVERIFY(program.Arm(QStringLiteral("09:00:01"), typed));
    program.services.clockText = QStringLiteral("09:00:01");
    QTRY_VERIFY(program.AlertLoaded());
    QCOMPARE(program.AlertMessage()->toPlainText(), typed);
}

void MainWindowTest::firesOnceForOneStart() {
    ProgramUnderTest program;
    QVERIFY(program.Arm(QStringLiteral("09:00:01"), QStringLiteral("مرة")));
    program.services.clockText = QStringLiteral("09:00:01");
    QTRY_VERIFY(program.AlertLoaded());
    PassAlertsFirstMoment(program);
    QTest::mouseClick(program.AlertMessage()->viewport(), Qt::LeftButton);
    QVERIFY(program.MainVisible());

    // The clock still shows the due second; nothing is armed any more.
    const int beeps = program.services.beeps;
    // Moves the clock off the due second and back again, waiting for the label each time, so that
    // the second hand check meets 09:00:01 afresh. Neither an alert nor another beep may follow,
    // since the reminder was used up when it fired.
    program.services.clockText = QStringLiteral("09:00:02");
    QTRY_COMPARE(program.Clock()->text(), QStringLiteral("09:00:02"));
    program.services.clockText = QStringLiteral("09:00:01");
    QTRY_COMPARE(program.Clock()->text(), QStringLiteral("09:00:01"));
    QVERIFY(program.TickMain("Timer2"));
    QVERIFY(!program.AlertLoaded());
    QCOMPARE(program.services.beeps, beeps);
}

// Exit is pressed after the about window has been opened and with no reminder set: the program
// must end at once with the normal status.
void MainWindowTest::exitEndsTheProgram() {
    ProgramUnderTest program;
    QVERIFY(QTest::qWaitForWindowActive(program.Window<Form1>()));
    QTest::keyClick(program.Window<Form1>(), Qt::Key_Escape);  // the about button
    QVERIFY(program.host.Instance<Form3>().IsLoaded());

    QTest::mouseClick(program.Button("Command2"), Qt::LeftButton);
    QCOMPARE(program.services.ended, std::optional(ExitStatus::Normal));
}

// The test class is declared in a source file, so its moc output has to be included after it,
// under the name of that source file; renaming the file means changing the include below.
QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
