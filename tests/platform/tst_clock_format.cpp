/*
 * Checks the clock's text in many locales: what is written for a time of day, which texts are read
 * back, and how a typed time is judged when a reminder is armed. Times sit in the tables as QTime
 * and reach ClockFormat as whole seconds since midnight through Second(). Each test slot takes its
 * rows from the slot of the same name ending in _data, which Qt Test runs first, and builds its
 * own ClockFormat, so nothing carries over between rows. The arming test joins both halves:
 * ClockFormat writes and reads the texts, and CheckArming decides on the result.
 */
#include <QRegularExpression>
#include <QTest>
#include <QTime>

#include "platform/clock_format.h"
#include "reminder/reminder_engine.h"
#include "toolkit/text_view.h"

// QTest table columns keep their values through Qt's metatype system, so the outcome type is made
// known to it here.
Q_DECLARE_METATYPE(ArmOutcome)

namespace {

// Milliseconds are cut off: 21:05:07 gives 75907. An invalid QTime gives 0 here, the same as
// midnight, so validity has to be looked at before the number is used.
int Second(QTime time) {
    return time.msecsSinceStartOfDay() / 1000;
}

// `text` with every decimal digit written in the set that starts at `zero`.
QString WithDigits(const QString& text, char32_t zero) {
    QString result;
    // Going by code points keeps a digit outside the 16-bit range in one piece; as UTF-16 units it
    // would be two surrogates, and neither is a digit.
    for (char32_t c : text.toUcs4()) {
        if (QChar::isDigit(c)) {
            // The ten digits of a set lie in order, so the value is the distance from the set's
            // zero: '٩' has the value 9 and becomes '9' when `zero` is U'0'.
            c = zero + static_cast<char32_t>(QChar::digitValue(c));
        }
        result += QString::fromUcs4(&c, 1);
    }
    return result;
}

}  // namespace

class ClockFormatTest : public QObject {
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void read_data();
    void read();
    void everyLocaleWritesAClockThatReadsBack_data();
    void everyLocaleWritesAClockThatReadsBack();
    void armingByTimeOfDay_data();
    void armingByTimeOfDay();
};

// The rows share one time, 21:05:07, so the expected texts differ by locale alone. They rest on
// the locale data built into Qt, and a Qt update can change them while ClockFormat stays the same.
void ClockFormatTest::text_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US 12-hour") << "en_US"
                                   << "9:05:07 PM";
    QTest::newRow("de_DE 24-hour") << "de_DE"
                                   << "21:05:07";
    // The hour stands without a leading zero while minutes and seconds keep theirs, and 21 becomes
    // 9 with the evening designator.
    QTest::newRow("ar_EG own digits") << "ar_EG"
                                      << "٩:٠٥:٠٧ م";
    // Taking out the zone field alone would leave "21:05:07 ()", a text that the reading table
    // refuses for this locale.
    QTest::newRow("es_ES: the zone goes with its brackets") << "es_ES"
                                                            << "21:05:07";
    QTest::newRow("be_BY: the zone goes with its comma") << "be_BY"
                                                         << "21:05:07";
    // The letters after the seconds are literal text of the format and not part of the zone, so
    // dropping everything behind the seconds would lose them.
    QTest::newRow("bg_BG: the hour's own abbreviation stays") << "bg_BG"
                                                              << "21:05:07 ч.";
}

// Hours, minutes and seconds in the locale's long format, and no time zone.
void ClockFormatTest::text() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    QCOMPARE(ClockFormat(QLocale(locale)).Text(Second(QTime(21, 5, 7))), expected);
}

// Reading is strict about form and free about digit sets: a time is expected when the text,
// whatever digits it uses, has the very form the clock writes for that time.
void ClockFormatTest::read_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");  // invalid: the clock can never show the text

    const QTime half(21, 30, 0);
    // A default-built QTime is invalid, unlike QTime(0, 0, 0), so midnight stays free to be an
    // expected value.
    const QTime none;
    QTest::newRow("en_US: as the clock writes it") << "en_US"
                                                   << "9:30:00 PM" << half;
    QTest::newRow("en_US: seconds left out") << "en_US"
                                             << "9:30 PM" << none;
    QTest::newRow("en_US: leading zero the clock never writes") << "en_US"
                                                                << "09:30:00 PM" << none;
    QTest::newRow("en_US: 24-hour text") << "en_US"
                                         << "21:30:00" << none;
    QTest::newRow("en_US: lower-case designator") << "en_US"
                                                  << "9:30:00 pm" << none;
    QTest::newRow("en_US: trailing blank") << "en_US"
                                           << "9:30:00 PM " << none;
    QTest::newRow("en_US: with a time zone") << "en_US"
                                             << "9:30:00 PM UTC" << none;
    QTest::newRow("de_DE: as the clock writes it") << "de_DE"
                                                   << "21:30:00" << half;
    QTest::newRow("de_DE: Arabic-Indic digits") << "de_DE"
                                                << "٢١:٣٠:٠٠" << half;
    // The German format writes the hour with two digits, so the form for this time is 07:30:00.
    // The en_US row with 09 refuses the opposite slip.
    QTest::newRow("de_DE: hour without its zero") << "de_DE"
                                                  << "7:30:00" << none;
    QTest::newRow("de_DE: no such hour") << "de_DE"
                                         << "25:00:00" << none;
    QTest::newRow("ar_EG: own digits") << "ar_EG"
                                       << "٩:٣٠:٠٠ م" << half;
    QTest::newRow("ar_EG: Latin digits") << "ar_EG"
                                         << "9:30:00 م" << half;
    // Each digit counts by its value whichever set it comes from, so a mixed text still names
    // 21:30:00.
    QTest::newRow("ar_EG: some digits of each set") << "ar_EG"
                                                    << "٩:30:٠٠ م" << half;
    // Another digit set does not loosen the form: this format writes the hour 9 as a single digit,
    // so 09 is refused in Latin digits too.
    QTest::newRow("ar_EG: Latin digits with a zero the clock never writes") << "ar_EG"
                                                                            << "09:30:00 م" << none;
    // Persian digits start at U+06F0 and are other characters than the Arabic-Indic ones from
    // U+0660 in the next row, though several look alike.
    QTest::newRow("fa_IR: own digits") << "fa_IR"
                                       << "۲۱:۳۰:۰۰" << half;
    QTest::newRow("fa_IR: Arabic-Indic digits") << "fa_IR"
                                                << "٢١:٣٠:٠٠" << half;
    QTest::newRow("fa_IR: Latin digits") << "fa_IR"
                                         << "21:30:00" << half;
    QTest::newRow("es_ES: plain, as the clock now writes it") << "es_ES"
                                                              << "21:30:00" << half;
    QTest::newRow("es_ES: with the zone's empty brackets") << "es_ES"
                                                           << "21:30:00 ()" << none;
    QTest::newRow("empty") << "de_DE"
                           << "" << none;
    // The caption ends in a digit, so finding a digit is not enough to take a text for a time.
    QTest::newRow("clock caption before its first refresh") << "de_DE"
                                                            << "Label1" << none;
}

void ClockFormatTest::read() {
    QFETCH(QString, locale);
    QFETCH(QString, text);
    QFETCH(QTime, expected);

    const std::optional<int> second = ClockFormat(QLocale(locale)).Read(text);
    // Presence is compared before the value, because Second() would turn an invalid expected time
    // into 0 and make it look like midnight. A failed QCOMPARE leaves the function, so the value
    // is compared only when both sides have one.
    QCOMPARE(second.has_value(), expected.isValid());
    if (second) {
        QCOMPARE(*second, Second(expected));
    }
}

// The rows carry the QLocale itself and not its name, so variants by script and territory reach
// the test exactly as Qt lists them.
void ClockFormatTest::everyLocaleWritesAClockThatReadsBack_data() {
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Keeps the sweep from passing on a handful of locales, should the query bring back few or
    // none.
    QVERIFY(locales.size() > 300);
    for (const QLocale& locale : locales) {
        // The row name includes the locale's long time format, so a failure in the log shows at
        // once which pattern caused it.
        QTest::addRow("%s %s", qPrintable(locale.bcp47Name()),
                      qPrintable(locale.timeFormat(QLocale::LongFormat)))
            << locale;
    }
}

// Whatever the user's locale, the clock shows hours, minutes and seconds with nothing left of the
// time zone, and reads back what it shows, whichever of the digit sets it is typed in.
void ClockFormatTest::everyLocaleWritesAClockThatReadsBack() {
    QFETCH(QLocale, locale);

    const ClockFormat clock(locale);
    QString fields = clock.Format();
    // Quoted parts of a format are literal text and may hold the same letters as the fields. In H
    // 'h' mm 'min' ss 's' the quoted s would pass for seconds; after the cut only H, mm and ss are
    // left to be checked.
    fields.remove(QRegularExpression(QStringLiteral("'[^']*'")));
    // Case is ignored for the hour alone, as both h and H are hour fields in Qt's time formats.
    // The letter t is the time zone field and must be gone.
    QVERIFY2(fields.contains(u'h', Qt::CaseInsensitive) && fields.contains(u'm') &&
                 fields.contains(u's') && !fields.contains(u't'),
             qPrintable(clock.Format()));

    // Matches a round, square or full-width pair of brackets with nothing but blanks inside, which
    // is what a bracketed zone leaves when only the zone is removed.
    const QRegularExpression emptyBrackets(QStringLiteral("[(\\[（]\\s*[)\\]）]"));
    // Characters that join two parts or open a bracket. A text ending in one of them still has
    // what tied the zone to the time, such as the comma in be_BY.
    const QString separators = QStringLiteral(",،;:-/(\\[（");
    // The times lie around the turns of a 12-hour clock, where 0:00:00 and 12:00:00 differ by the
    // designator alone and 11:59:59 is the last second before it changes. 21:05:07 brings minutes
    // and seconds that need a leading zero.
    for (const QTime time :
         {QTime(0, 0, 0), QTime(0, 59, 59), QTime(9, 29, 45), QTime(11, 59, 59), QTime(12, 0, 0),
          QTime(12, 30, 15), QTime(21, 5, 7), QTime(23, 59, 59)}) {
        const QString text = clock.Text(Second(time));
        QVERIFY2(!text.contains(emptyBrackets), qPrintable(text));
        QVERIFY2(text == text.trimmed() && !separators.contains(text.back()), qPrintable(text));
        // Comparing optionals fails on a refused text as well as on a wrong second, so one check
        // covers both.
        QCOMPARE(clock.Read(text), std::optional(Second(time)));
        // Latin and then Arabic-Indic digits must name the same second, also where the locale's
        // own digits are neither, as in fa_IR.
        QCOMPARE(clock.Read(WithDigits(text, U'0')), std::optional(Second(time)));
        QCOMPARE(clock.Read(WithDigits(text, U'\u0660')), std::optional(Second(time)));
    }
}

void ClockFormatTest::armingByTimeOfDay_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("clock");
    QTest::addColumn<QTime>("start");  // the time the time box was loaded with
    QTest::addColumn<QString>("time");
    QTest::addColumn<ArmOutcome>("expected");

    const QTime morning(9, 29, 35);
    const QTime evening(21, 29, 45);
    const QTime eight(8, 0, 0);
    const auto accepted = ArmOutcome::Accepted;
    const auto rejected = ArmOutcome::TimeRejected;
    const auto unreadable = ArmOutcome::TimeUnreadable;

    QTest::newRow("en_US: 10 AM after 9 AM")
        << "en_US" << morning << eight << "10:00:00 AM" << accepted;
    QTest::newRow("en_US: noon") << "en_US" << morning << eight << "12:00:00 PM" << accepted;
    QTest::newRow("en_US: 1 PM") << "en_US" << morning << eight << "1:00:00 PM" << accepted;
    // The same second as the clock, 34175 on both sides, is still in time, so the comparison has
    // to include equality.
    QTest::newRow("en_US: equal") << "en_US" << morning << eight << "9:29:35 AM" << accepted;
    QTest::newRow("en_US: a second before")
        << "en_US" << morning << eight << "9:29:34 AM" << rejected;
    QTest::newRow("en_US: 12 AM is the midnight gone by")
        << "en_US" << morning << eight << "12:00:00 AM" << rejected;
    QTest::newRow("en_US: 9:30 PM after 10 AM")
        << "en_US" << QTime(10, 0, 0) << eight << "9:30:00 PM" << accepted;
    // As text, 10:00:00 PM would sort before 9:00:00 PM because 1 comes before 9; as seconds,
    // 79200 comes after 75600.
    QTest::newRow("en_US: 10 PM after 9 PM")
        << "en_US" << QTime(21, 0, 0) << eight << "10:00:00 PM" << accepted;
    QTest::newRow("en_US: 9 PM before 10 PM")
        << "en_US" << QTime(22, 0, 0) << eight << "9:00:00 PM" << rejected;
    QTest::newRow("en_US: midnight after the day's last second")
        << "en_US" << QTime(23, 59, 59) << eight << "12:00:00 AM" << rejected;
    // The row named "equal" has the same clock and the same text and is accepted, so it is the
    // match with the start time that turns this one down.
    QTest::newRow("en_US: the start time")
        << "en_US" << morning << morning << "9:29:35 AM" << rejected;
    QTest::newRow("en_US: 24-hour text") << "en_US" << morning << eight << "21:30:00" << unreadable;

    QTest::newRow("ar_EG: 10 AM after 9 AM")
        << "ar_EG" << morning << eight << "١٠:٠٠:٠٠ ص" << accepted;
    // The clock and start texts are in Arabic-Indic digits here and the typed one is in Latin
    // digits, so the order has to come from the seconds read.
    QTest::newRow("ar_EG: 10 AM in Latin digits")
        << "ar_EG" << morning << eight << "10:00:00 ص" << accepted;
    QTest::newRow("ar_EG: 1 PM") << "ar_EG" << morning << eight << "١:٠٠:٠٠ م" << accepted;
    QTest::newRow("ar_EG: equal") << "ar_EG" << morning << eight << "٩:٢٩:٣٥ ص" << accepted;
    QTest::newRow("ar_EG: equal in Latin digits")
        << "ar_EG" << morning << eight << "9:29:35 ص" << accepted;
    QTest::newRow("ar_EG: a second before, in Latin digits")
        << "ar_EG" << morning << eight << "9:29:34 ص" << rejected;
    QTest::newRow("ar_EG: the start time")
        << "ar_EG" << morning << morning << "٩:٢٩:٣٥ ص" << rejected;

    QTest::newRow("de_DE: later") << "de_DE" << evening << eight << "21:30:00" << accepted;
    QTest::newRow("de_DE: equal") << "de_DE" << evening << eight << "21:29:45" << accepted;
    QTest::newRow("de_DE: a second before")
        << "de_DE" << evening << eight << "21:29:44" << rejected;
    QTest::newRow("de_DE: the morning gone by")
        << "de_DE" << evening << eight << "09:30:00" << rejected;
    // Not a matter of being early or late: the text is not in the clock's form, so there is no
    // time to compare.
    QTest::newRow("de_DE: hour without its zero")
        << "de_DE" << evening << eight << "9:30:00" << unreadable;
    QTest::newRow("de_DE: midnight after the day's last second")
        << "de_DE" << QTime(23, 59, 59) << eight << "00:00:00" << rejected;
    // The clock stands at second 0, which is a real reading and must not be taken for a missing
    // one.
    QTest::newRow("de_DE: the day's last second from midnight")
        << "de_DE" << QTime(0, 0, 0) << eight << "23:59:59" << accepted;
    QTest::newRow("de_DE: the start time at midnight")
        << "de_DE" << QTime(0, 0, 0) << QTime(0, 0, 0) << "00:00:00" << rejected;

    QTest::newRow("es_ES: later, without brackets")
        << "es_ES" << evening << eight << "21:30:00" << accepted;
    QTest::newRow("es_ES: equal") << "es_ES" << evening << eight << "21:29:45" << accepted;
    QTest::newRow("es_ES: a second before")
        << "es_ES" << evening << eight << "21:29:44" << rejected;
    QTest::newRow("es_ES: the zone's empty brackets")
        << "es_ES" << evening << eight << "21:30:00 ()" << unreadable;
}

// The start button's decision as the main window takes it: times read in the clock's own format
// and compared as times of day.
void ClockFormatTest::armingByTimeOfDay() {
    QFETCH(QString, locale);
    QFETCH(QTime, clock);
    QFETCH(QTime, start);
    QFETCH(QString, time);
    QFETCH(ArmOutcome, expected);

    // The braces matter: with round brackets the line would declare a function taking a QLocale
    // named locale.
    const ClockFormat format{QLocale(locale)};
    const QString startText = format.Text(Second(start));
    // CheckArming gets the typed and start times as texts, and the typed and clock times as
    // seconds. The clock's time is written and read back, so both seconds pass through the same
    // format; a typed text that Read refuses arrives as an empty optional.
    QCOMPARE(CheckArming(u"موعد", TextView(time), TextView(startText), format.Read(time),
                         format.Read(format.Text(Second(clock)))),
             expected);
}

// No widget is made here, so an application object without a GUI is enough and the test needs no
// display.
QTEST_GUILESS_MAIN(ClockFormatTest)
#include "tst_clock_format.moc"
