/*
 * Checks how a locale's clock is written and how typed times of day are read back. Tables cover
 * stripping the time zone from a format, writing one fixed time, reading typed text, and the start
 * decision made from such a reading; a sweep over Qt's locales checks that writing and reading
 * agree. The tables hold QTime, while the code under test takes and returns seconds since
 * midnight, so Second() converts between them. A reading can depend on what the clock shows, so
 * the rows bring their own clock time and do not hang on the hour of the run.
 */
#include <QRegularExpression>
#include <QTest>
#include <QTime>
#include <array>
#include <initializer_list>

#include "platform/times/clock_format.h"
#include "reminder/reminder_engine.h"
#include "support/day_period_blank.h"
#include "toolkit/text_view.h"

// Lets the outcome be a column type in the arming table; the macro has to stand at global scope,
// outside the unnamed namespace.
Q_DECLARE_METATYPE(ArmOutcome)

namespace {

// Whole seconds since midnight, 0 to 86399: QTime(21, 5, 7) gives 75600 + 300 + 7 = 75907. An
// invalid QTime gives 0, the same as midnight, so a caller with a possibly invalid time must test
// isValid() first, as read() does.
int Second(QTime time) {
    return time.msecsSinceStartOfDay() / 1000;
}

// `text` with every decimal digit written in the set that starts at `zero`.
QString WithDigits(const QString& text, char32_t zero) {
    QString result;
    // Goes by code points rather than UTF-16 units, because some digit sets lie beyond U+FFFF and
    // take two units a digit. The digit's value is added to the new zero, which works because
    // Unicode lays out a decimal set as ten consecutive characters: U+0665 has the value 5, so
    // with U'0' it becomes U+0035.
    for (char32_t c : text.toUcs4()) {
        if (QChar::isDigit(c)) {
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
    // Qt Test pairs a slot with its _data slot by name and runs the test once for each row that
    // slot adds.
    void withoutTimeZone_data();
    void withoutTimeZone();
    void text_data();
    void text();
    void read_data();
    void read();
    void everyLocaleWritesAClockThatReadsBack_data();
    void everyLocaleWritesAClockThatReadsBack();
    void armingByTimeOfDay_data();
    void armingByTimeOfDay();
};

// Each row pairs a format with what must remain of it. Beside the zone pattern itself, the joining
// blank, comma or bracket pair has to go, while quoted literals and the blank between time and day
// period stay.
void ClockFormatTest::withoutTimeZone_data() {
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("expected");

    // The long time formats of Qt 6.4 (Debian 12), each shape of them once.
    QTest::newRow("Qt 6.4 en_US: zone last") << "h:mm:ss AP t"
                                             << "h:mm:ss AP";
    QTest::newRow("Qt 6.4 de_DE") << "HH:mm:ss t"
                                  << "HH:mm:ss";
    QTest::newRow("Qt 6.4 ca_ES: in brackets") << "H:mm:ss (t)"
                                               << "H:mm:ss";
    QTest::newRow("Qt 6.4 yue_HK: in square brackets") << "APh:mm:ss [t]"
                                                       << "APh:mm:ss";
    QTest::newRow("Qt 6.4 be_BY: after a comma") << "HH:mm:ss, t"
                                                 << "HH:mm:ss";
    QTest::newRow("Qt 6.4 my_MM: zone first") << "t HH:mm:ss"
                                              << "HH:mm:ss";
    QTest::newRow("Qt 6.4 zh_HK: zone first, day period next") << "t APh:mm:ss"
                                                               << "APh:mm:ss";
    // The blank before the zone goes, but the full stop belongs to the quoted abbreviation and
    // stays, so trailing punctuation can't be trimmed wholesale.
    QTest::newRow("Qt 6.4 bg_BG: a quoted letter stays") << "H:mm:ss 'ч'. t"
                                                         << "H:mm:ss 'ч'.";
    QTest::newRow("Qt 6.4 fr_CA: quoted words stay") << "HH 'h' mm 'min' ss 's' t"
                                                     << "HH 'h' mm 'min' ss 's'";
    QTest::newRow("Qt 6.4 eo: a quoted day period stays") << "H-'a' 'horo' 'kaj' m:ss t"
                                                          << "H-'a' 'horo' 'kaj' m:ss";
    QTest::newRow("Qt 6.4 nds_DE: quoted before, brackets after") << "'Klock' H.mm:ss (t)"
                                                                  << "'Klock' H.mm:ss";

    // The long time formats of Qt 6.8 (Debian 13): the zone written "tttt", U+202F in English.
    QTest::newRow("Qt 6.8 en_US: U+202F before the day period") << "h:mm:ss\u202FAp tttt"
                                                                << "h:mm:ss\u202FAp";
    QTest::newRow("Qt 6.8 ar_EG") << "h:mm:ss Ap tttt"
                                  << "h:mm:ss Ap";
    QTest::newRow("Qt 6.8 de_DE") << "HH:mm:ss tttt"
                                  << "HH:mm:ss";
    QTest::newRow("Qt 6.8 fa_IR: in brackets") << "H:mm:ss (tttt)"
                                               << "H:mm:ss";
    QTest::newRow("Qt 6.8 yue_HK: in square brackets") << "Aph:mm:ss [tttt]"
                                                       << "Aph:mm:ss";
    QTest::newRow("Qt 6.8 cs_CZ: after a comma") << "H:mm:ss, tttt"
                                                 << "H:mm:ss";
    // The comma joins the zone and goes with it; the U+202F joins the day period and stays.
    QTest::newRow("Qt 6.8 sq_AL: after U+202F, the day period and a comma")
        << "h:mm:ss\u202FAp, tttt"
        << "h:mm:ss\u202FAp";
    QTest::newRow("Qt 6.8 kok_IN: after U+202F") << "Ap\u202Fh:mm:ss\u202Ftttt"
                                                 << "Ap\u202Fh:mm:ss";
    QTest::newRow("Qt 6.8 my_MM: zone first") << "tttt HH:mm:ss"
                                              << "HH:mm:ss";
    QTest::newRow("Qt 6.8 nus_SS: zone first, U+202F later") << "tttt h:mm:ss\u202FAp"
                                                             << "h:mm:ss\u202FAp";
    QTest::newRow("Qt 6.8 fr_CA: quoted words stay") << "HH 'h' mm 'min' ss 's' tttt"
                                                     << "HH 'h' mm 'min' ss 's'";
    QTest::newRow("Qt 6.8 ee_GH: a quoted word between") << "Ap 'ga' h:mm:ss tttt"
                                                         << "Ap 'ga' h:mm:ss";
    QTest::newRow("Qt 6.8 C: still one t") << "HH:mm:ss t"
                                           << "HH:mm:ss";

    // Shapes no locale writes yet.
    QTest::newRow("in the middle") << "HH:mm tt ss"
                                   << "HH:mm ss";
    // One zone stands at the front and one in brackets at the end, with one and three letters, so
    // removal can't stop at the first match.
    QTest::newRow("twice") << "t HH:mm:ss (ttt)"
                           << "HH:mm:ss";
    QTest::newRow("a quoted t stays") << "HH:mm:ss 'at' t"
                                      << "HH:mm:ss 'at'";
    // The literal follows the zone directly and itself begins with t: a search that loses track of
    // the quotes would eat into 'ta'.
    QTest::newRow("a quoted t after the zone stays") << "t 'ta' HH:mm:ss"
                                                     << "'ta' HH:mm:ss";
    QTest::newRow("no zone") << "HH:mm:ss"
                             << "HH:mm:ss";
}

// The clock drops every time-zone pattern of the locale's format, of any length, with what joins
// it to the rest.
void ClockFormatTest::withoutTimeZone() {
    QFETCH(QString, format);
    QFETCH(QString, expected);

    QCOMPARE(WithoutTimeZone(format), expected);
}

// The rows write the one time text() uses, 21:05:07. On a 12-hour clock the hour is 21 - 12 = 9
// without a leading zero, while minutes and seconds keep two digits.
void ClockFormatTest::text_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("expected");

    QTest::newRow("en_US 12-hour") << "en_US"
                                   << "9:05:07 PM";
    QTest::newRow("de_DE 24-hour") << "de_DE"
                                   << "21:05:07";
    QTest::newRow("ar_EG own digits") << "ar_EG"
                                      << "٩:٠٥:٠٧ م";
    QTest::newRow("es_ES: the zone goes with its brackets") << "es_ES"
                                                            << "21:05:07";
    QTest::newRow("be_BY: the zone goes with its comma") << "be_BY"
                                                         << "21:05:07";
    QTest::newRow("bg_BG: the hour's own abbreviation stays") << "bg_BG"
                                                              << "21:05:07 ч.";
}

// Hours, minutes and seconds in the locale's long format, and no time zone; before the day
// period, the blank the locale's format writes there.
void ClockFormatTest::text() {
    QFETCH(QString, locale);
    QFETCH(QString, expected);

    // The rows hold a plain blank before the day period. The helper changes the expected text to
    // the blank of the locale data in use, so one row fits Qt versions that write different
    // blanks.
    QCOMPARE(ClockFormat(QLocale(locale)).Text(Second(QTime(21, 5, 7))),
             WithDayPeriodBlank(expected, QLocale(locale)));
}

void ClockFormatTest::read_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QTime>("clock");  // what the clock shows; invalid: before its first refresh
    QTest::addColumn<QString>("text");
    QTest::addColumn<QTime>("expected");  // invalid: the text is no time of day

    // An invalid QTime does double duty: in the clock column it means that no clock reading is
    // passed, in the expected column that the text must be refused.
    const QTime none;
    const QTime morning(9, 0, 0);
    const QTime evening(21, 0, 0);
    const QTime half(21, 30, 0);
    const QTime tenThirty(10, 30, 0);
    const QTime tenThirtyPm(22, 30, 0);

    // A 24-hour clock, as the test double's.
    QTest::newRow("C: as the clock writes it") << "C" << morning << "21:30:00" << half;
    QTest::newRow("C: hours and minutes") << "C" << morning << "21:30" << half;
    QTest::newRow("C: hour of one digit") << "C" << morning << "9:05" << QTime(9, 5, 0);
    QTest::newRow("C: seconds given") << "C" << morning << "10:30:15" << QTime(10, 30, 15);
    QTest::newRow("C: blanks around and between")
        << "C" << morning << "  10 : 30 : 15 " << QTime(10, 30, 15);
    QTest::newRow("C: 10:30 is morning on a 24-hour clock")
        << "C" << evening << "10:30" << tenThirty;
    // 10 + 12 = 22: a day period is honoured even where the clock itself counts to 24.
    QTest::newRow("C: a day period still counts") << "C" << morning << "10:30 pm" << tenThirtyPm;
    QTest::newRow("C: Arabic-Indic digits") << "C" << morning << "٢١:٣٠" << half;
    QTest::newRow("C: Extended Arabic-Indic digits") << "C" << morning << "۲۱:۳۰" << half;
    QTest::newRow("C: midnight") << "C" << morning << "00:00" << QTime(0, 0, 0);
    QTest::newRow("C: no hour 24") << "C" << morning << "24:00" << none;
    QTest::newRow("C: no minute 60") << "C" << morning << "10:60" << none;
    QTest::newRow("C: no second 60") << "C" << morning << "10:30:60" << none;
    // Minutes need both digits, whereas the hour may have one, as in 9:05 above.
    QTest::newRow("C: minutes of one digit") << "C" << morning << "10:5" << none;
    QTest::newRow("C: hour of three digits") << "C" << morning << "100:30" << none;
    QTest::newRow("C: an hour alone") << "C" << morning << "10" << none;
    QTest::newRow("C: four numbers") << "C" << morning << "10:30:00:00" << none;
    // With a day period the hour must lie between 1 and 12, so 13 and 0 are refused rather than
    // reinterpreted.
    QTest::newRow("C: hour 13 with a day period") << "C" << morning << "13:00 PM" << none;
    QTest::newRow("C: hour 0 with a day period") << "C" << morning << "0:30 AM" << none;
    QTest::newRow("C: day period before and after") << "C" << morning << "pm 10:30 pm" << none;
    QTest::newRow("C: stray letters") << "C" << morning << "10:30 x" << none;
    QTest::newRow("C: a time zone") << "C" << morning << "10:30 UTC" << none;
    QTest::newRow("C: empty") << "C" << morning << "" << none;
    QTest::newRow("C: blanks only") << "C" << morning << "   " << none;
    QTest::newRow("C: clock caption before its first refresh") << "C" << none << "Label1" << none;

    // A 12-hour clock: "h:mm:ss AP".
    QTest::newRow("en_US: as the clock writes it") << "en_US" << morning << "9:30:00 PM" << half;
    QTest::newRow("en_US: seconds left out") << "en_US" << morning << "9:30 PM" << half;
    QTest::newRow("en_US: leading zero") << "en_US" << morning << "09:30:00 PM" << half;
    QTest::newRow("en_US: lower case") << "en_US" << morning << "10:30 pm" << tenThirtyPm;
    QTest::newRow("en_US: no blank") << "en_US" << morning << "10:30PM" << tenThirtyPm;
    QTest::newRow("en_US: with dots") << "en_US" << morning << "10:30 p.m." << tenThirtyPm;
    QTest::newRow("en_US: capitals with dots") << "en_US" << morning << "10:30 P.M." << tenThirtyPm;
    QTest::newRow("en_US: dots and blanks") << "en_US" << morning << "10:30 p. m." << tenThirtyPm;
    QTest::newRow("en_US: seconds, no blank") << "en_US" << morning << "10:30:00PM" << tenThirtyPm;
    QTest::newRow("en_US: trailing blank") << "en_US" << morning << "9:30:00 PM " << half;
    QTest::newRow("en_US: U+202F before PM") << "en_US" << morning << "9:30:00\u202FPM" << half;
    QTest::newRow("en_US: U+00A0 before PM") << "en_US" << morning << "9:30:00\u00A0PM" << half;
    QTest::newRow("en_US: U+202F, no seconds")
        << "en_US" << evening << "10:30\u202Fam" << tenThirty;
    QTest::newRow("en_US: AM at night is the morning")
        << "en_US" << evening << "10:30 am" << tenThirty;
    // With a day period the hour counts modulo 12, and PM adds 12: 12 AM is 0, and 12 PM is 0 + 12
    // = 12.
    QTest::newRow("en_US: 12 AM is midnight") << "en_US" << morning << "12:00 AM" << QTime(0, 0);
    QTest::newRow("en_US: 12 PM is noon") << "en_US" << morning << "12:00 PM" << QTime(12, 0);
    QTest::newRow("en_US: 24-hour time") << "en_US" << morning << "22:30" << tenThirtyPm;
    QTest::newRow("en_US: 24-hour time with seconds") << "en_US" << morning << "21:30:00" << half;
    QTest::newRow("en_US: 00:30 is after midnight")
        << "en_US" << morning << "00:30" << QTime(0, 30);
    // A bare 10:30 on a 12-hour clock can mean 10:30 or 22:30. The rows from here on fix the
    // choice: the earlier of the two that is not before the clock's time, and the morning one when
    // both have passed. At 21:00 that gives 22:30, at 9:00 it gives 10:30.
    QTest::newRow("en_US: 10:30 at 9 PM is tonight")
        << "en_US" << evening << "10:30" << tenThirtyPm;
    QTest::newRow("en_US: 10:30 at 9 AM is this morning")
        << "en_US" << morning << "10:30" << tenThirty;
    // The comparison includes equality: at 10:30:00 the morning time still counts, and one second
    // later the evening one is chosen.
    QTest::newRow("en_US: 10:30 when the clock shows it")
        << "en_US" << tenThirty << "10:30" << tenThirty;
    QTest::newRow("en_US: 10:30 a second after 10:30 AM")
        << "en_US" << QTime(10, 30, 1) << "10:30" << tenThirtyPm;
    QTest::newRow("en_US: 10:30 at 11 PM is the morning gone by")
        << "en_US" << QTime(23, 0, 0) << "10:30" << tenThirty;
    // Without a clock reading there is nothing to compare with, and the morning half is taken.
    QTest::newRow("en_US: 10:30 before the clock's first refresh")
        << "en_US" << none << "10:30" << tenThirty;
    QTest::newRow("en_US: 12:30 at 9 AM is after noon")
        << "en_US" << morning << "12:30" << QTime(12, 30);
    // For the hour 12 the two candidates are 0:30 and 12:30, not 12:30 and 24:30. At 0:10 the
    // first is still ahead; at 13:00 both are past, so the earlier, 0:30, is given.
    QTest::newRow("en_US: 12:30 just after midnight is the night's")
        << "en_US" << QTime(0, 10, 0) << "12:30" << QTime(0, 30);
    QTest::newRow("en_US: 12:30 at 1 PM is the night's gone by")
        << "en_US" << QTime(13, 0, 0) << "12:30" << QTime(0, 30);
    QTest::newRow("en_US: Arabic mark") << "en_US" << morning << "10:30 م" << tenThirtyPm;
    QTest::newRow("en_US: hour 13 with a day period") << "en_US" << morning << "13:00 PM" << none;
    QTest::newRow("en_US: with a time zone") << "en_US" << morning << "9:30:00 PM UTC" << none;

    // A 12-hour clock in Arabic-Indic digits: "h:mm:ss AP" with ص and م.
    QTest::newRow("ar_EG: own digits") << "ar_EG" << morning << "٩:٣٠:٠٠ م" << half;
    QTest::newRow("ar_EG: Latin digits") << "ar_EG" << morning << "9:30:00 م" << half;
    QTest::newRow("ar_EG: some digits of each set") << "ar_EG" << morning << "٩:30:٠٠ م" << half;
    QTest::newRow("ar_EG: Latin digits with a leading zero")
        << "ar_EG" << morning << "09:30:00 م" << half;
    QTest::newRow("ar_EG: Extended Arabic-Indic digits") << "ar_EG" << morning << "۹:۳۰ م" << half;
    QTest::newRow("ar_EG: hours and minutes") << "ar_EG" << morning << "٩:٣٠ م" << half;
    QTest::newRow("ar_EG: no blank") << "ar_EG" << morning << "١٠:٣٠م" << tenThirtyPm;
    QTest::newRow("ar_EG: U+202F before the mark")
        << "ar_EG" << morning << "٩:٣٠:٠٠\u202Fم" << half;
    QTest::newRow("ar_EG: U+00A0 before the mark")
        << "ar_EG" << morning << "٩:٣٠:٠٠\u00A0م" << half;
    QTest::newRow("ar_EG: morning mark") << "ar_EG" << evening << "١٠:٣٠ ص" << tenThirty;
    QTest::newRow("ar_EG: mark before the time") << "ar_EG" << morning << "م ١٠:٣٠" << tenThirtyPm;
    // This row and the next three spell the same word with its ending mark, with a bare alef, with
    // neither, and with a stretching character inside; each must count as PM.
    QTest::newRow("ar_EG: مساءً") << "ar_EG" << morning << "10:30 مساءً" << tenThirtyPm;
    QTest::newRow("ar_EG: مساءا") << "ar_EG" << morning << "10:30 مساءا" << tenThirtyPm;
    QTest::newRow("ar_EG: مساء") << "ar_EG" << morning << "10:30 مساء" << tenThirtyPm;
    QTest::newRow("ar_EG: مســاءً with tatweel")
        << "ar_EG" << morning << "10:30 مســاءً" << tenThirtyPm;
    QTest::newRow("ar_EG: صباحاً") << "ar_EG" << evening << "١٠:٣٠ صباحاً" << tenThirty;
    QTest::newRow("ar_EG: صباحا") << "ar_EG" << evening << "١٠:٣٠ صباحا" << tenThirty;
    QTest::newRow("ar_EG: صباح") << "ar_EG" << evening << "١٠:٣٠ صباح" << tenThirty;
    // U+200F is invisible, so a pasted text may hold it unseen; it must not spoil the reading.
    QTest::newRow("ar_EG: right-to-left mark")
        << "ar_EG" << morning << "١٠:٣٠\u200F م" << tenThirtyPm;
    QTest::newRow("ar_EG: English day period") << "ar_EG" << morning << "10:30 PM" << tenThirtyPm;
    QTest::newRow("ar_EG: 24-hour time") << "ar_EG" << morning << "22:30:00" << tenThirtyPm;
    QTest::newRow("ar_EG: 24-hour time in own digits")
        << "ar_EG" << morning << "٢٢:٣٠" << tenThirtyPm;
    QTest::newRow("ar_EG: ١٠:٣٠ at 9 PM is tonight")
        << "ar_EG" << evening << "١٠:٣٠" << tenThirtyPm;
    QTest::newRow("ar_EG: ١٠:٣٠ at 9 AM is this morning")
        << "ar_EG" << morning << "١٠:٣٠" << tenThirty;
    // A fragment of a known word is refused, so the words can't be matched by their beginnings
    // alone.
    QTest::newRow("ar_EG: a word cut short") << "ar_EG" << morning << "10:30 مس" << none;
    QTest::newRow("ar_EG: hour 13 with a day period") << "ar_EG" << morning << "١٣:٠٠ م" << none;

    // A 24-hour clock: "HH:mm:ss".
    QTest::newRow("de_DE: as the clock writes it") << "de_DE" << morning << "21:30:00" << half;
    QTest::newRow("de_DE: Arabic-Indic digits") << "de_DE" << morning << "٢١:٣٠:٠٠" << half;
    QTest::newRow("de_DE: hour without its zero")
        << "de_DE" << morning << "7:30:00" << QTime(7, 30);
    QTest::newRow("de_DE: 10:30 at 9 PM is still the morning")
        << "de_DE" << evening << "10:30" << tenThirty;
    QTest::newRow("de_DE: no such hour") << "de_DE" << morning << "25:00:00" << none;

    // A 24-hour clock in Extended Arabic-Indic digits, with its own day-period words.
    QTest::newRow("fa_IR: own digits") << "fa_IR" << morning << "۲۱:۳۰:۰۰" << half;
    QTest::newRow("fa_IR: hours and minutes") << "fa_IR" << morning << "۲۱:۳۰" << half;
    QTest::newRow("fa_IR: Arabic-Indic digits") << "fa_IR" << morning << "٢١:٣٠:٠٠" << half;
    QTest::newRow("fa_IR: Latin digits") << "fa_IR" << morning << "21:30" << half;
    QTest::newRow("fa_IR: own afternoon word") << "fa_IR" << morning << "۹:۳۰ بعدازظهر" << half;
    // The word here contains a zero-width non-joiner, U+200C. The next row types it in three parts
    // with plain blanks, and both must be understood.
    QTest::newRow("fa_IR: own morning word")
        << "fa_IR" << evening << "۱۰:۳۰ قبل\u200Cازظهر" << tenThirty;
    QTest::newRow("fa_IR: own morning word in three")
        << "fa_IR" << evening << "۱۰:۳۰ قبل از ظهر" << tenThirty;

    // What people type, read alike in each locale at 9 in the morning: an hour alone with its day
    // period, a dot between the numbers, "Uhr", and a leading zero that writes a 24-hour time
    // even where the clock counts twelve. "-": no time.
    const std::array<const char*, 7> locales{"C",     "de_DE", "fr_MA", "fa_IR",
                                             "en_US", "ar_EG", "ar_SA"};
    // One typed text with a result per locale: expected[i] belongs to locales[i], so a change to
    // the order of either must be made in both.
    struct Typed {
        const char16_t* text;
        std::array<const char*, 7> expected;  // in the order of `locales`
    };
    // The first four locales count 24 hours, the last three 12. At 9:00 a bare 7:05 is therefore
    // 07:05 in the first group and 19:05, the next to come, in the second; 07:05 with its zero
    // stays in the morning in both. The array's size must match the rows: with fewer rows the rest
    // would be filled with null texts that expect no time.
    const std::array<Typed, 48> typed{{
        // text   C  de_DE  fr_MA  fa_IR  en_US  ar_EG  ar_SA
        {u"10 pm",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"10pm",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"10 P.M.",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"10 م",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"١٠ مساءً",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"م ١٠",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"8 am",
         {"08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00"}},
        {u"١٢ ص",
         {"00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00", "00:00:00"}},
        {u"10", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"١٠", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"13 pm", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"0 am", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"10.30",
         {"10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00"}},
        {u"٨.٣٠",
         {"08:30:00", "08:30:00", "08:30:00", "08:30:00", "20:30:00", "20:30:00", "20:30:00"}},
        {u"10.30.15",
         {"10:30:15", "10:30:15", "10:30:15", "10:30:15", "10:30:15", "10:30:15", "10:30:15"}},
        {u"10.30 pm",
         {"22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00"}},
        {u"10:30.15", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"10.30 Uhr",
         {"10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00"}},
        {u"8.30 Uhr",
         {"08:30:00", "08:30:00", "08:30:00", "08:30:00", "08:30:00", "08:30:00", "08:30:00"}},
        {u"22.30 Uhr",
         {"22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00"}},
        {u"10 Uhr",
         {"10:00:00", "10:00:00", "10:00:00", "10:00:00", "10:00:00", "10:00:00", "10:00:00"}},
        {u"10 pm Uhr", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"07:05",
         {"07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00"}},
        {u"٠٧:٠٥",
         {"07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00"}},
        {u"7:05",
         {"07:05:00", "07:05:00", "07:05:00", "07:05:00", "19:05:00", "19:05:00", "19:05:00"}},
        {u"10h30",
         {"10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00"}},
        {u"10 h 30",
         {"10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00"}},
        {u"10H30",
         {"10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00"}},
        {u"١٠h٣٠",
         {"10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00"}},
        {u"۱۰h۳۰",
         {"10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00", "10:30:00"}},
        {u"10h",
         {"10:00:00", "10:00:00", "10:00:00", "10:00:00", "10:00:00", "10:00:00", "10:00:00"}},
        {u"7h05",
         {"07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00", "07:05:00"}},
        {u"22h30",
         {"22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00"}},
        {u"24h00", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"10h30h15", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"10h30:15", {"-", "-", "-", "-", "-", "-", "-"}},
        {u"8h du matin",
         {"08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00"}},
        {u"10h du soir",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"10:30 du soir",
         {"22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00", "22:30:00"}},
        {u"3 de l'après-midi",
         {"15:00:00", "15:00:00", "15:00:00", "15:00:00", "15:00:00", "15:00:00", "15:00:00"}},
        {u"3 apres midi",
         {"15:00:00", "15:00:00", "15:00:00", "15:00:00", "15:00:00", "15:00:00", "15:00:00"}},
        {u"٤ عصراً",
         {"16:00:00", "16:00:00", "16:00:00", "16:00:00", "16:00:00", "16:00:00", "16:00:00"}},
        {u"١٢ ظهراً",
         {"12:00:00", "12:00:00", "12:00:00", "12:00:00", "12:00:00", "12:00:00", "12:00:00"}},
        {u"۱۰ ب.ظ.",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
        {u"۸ ق.ظ.",
         {"08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00"}},
        {u"۸ صبح",
         {"08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00", "08:00:00"}},
        {u"۴ عصر",
         {"16:00:00", "16:00:00", "16:00:00", "16:00:00", "16:00:00", "16:00:00", "16:00:00"}},
        {u"10h soir",
         {"22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00", "22:00:00"}},
    }};
    for (const Typed& row : typed) {
        for (std::size_t i = 0; i < locales.size(); ++i) {
            const QString text = QString::fromUtf16(row.text);
            // Gives 48 x 7 = 336 rows. The marker "-" doesn't parse as HH:mm:ss, so fromString()
            // returns an invalid time, which read() takes as a text to be refused. A mistyped
            // result in the table would turn into the same expectation.
            QTest::addRow("%s at 9 AM: %s", locales[i], qPrintable(text))
                << locales[i] << morning << text
                << QTime::fromString(QString::fromLatin1(row.expected[i]), u"HH:mm:ss");
        }
    }
    // A clock time named with the word for hour is read as "10h" is, on any clock; the word for
    // hour alone, or with «واحدة», is one hour, and a span says when.
    struct Named {
        // One result serves the seven locales, because a named hour does not depend on how the
        // clock counts.
        const char16_t* text;
        const char* expected;
    };
    // Fractions are added to the hour or taken from it: ten and a half is 10:30, ten less a
    // quarter is 9:45, twelve noon less a quarter is 11:45. Zero less a quarter would fall before
    // midnight and gives no time. The article matters too: «الساعة واحدة» is one o'clock, «ساعة
    // واحدة» a length of time.
    for (const Named& row : std::initializer_list<Named>{
             {u"ساعت ۱۰", "10:00:00"},
             {u"ساعت پنج", "05:00:00"},
             {u"ساعت ۱۰ و نیم", "10:30:00"},
             {u"ساعت ۵ و ۳۰ دقیقه", "05:30:00"},
             {u"ساعة ١٠", "10:00:00"},
             {u"الساعة ١٠", "10:00:00"},
             {u"الساعة ١٠ ونص", "10:30:00"},
             {u"الساعة ١٠ وربع", "10:15:00"},
             {u"الساعة ١٠ إلا ربع", "09:45:00"},
             {u"الساعة ٢٢", "22:00:00"},
             {u"الساعة واحدة", "01:00:00"},
             {u"10 heures", "10:00:00"},
             {u"14 heures 30", "14:30:00"},
             {u"5 heures", "05:00:00"},
             {u"5 heures et demie", "05:30:00"},
             {u"ساعت پنج و سی دقیقه", "05:30:00"},
             {u"الساعة ١٠ مساءً", "22:00:00"},
             {u"الساعة ١٠ ونص م", "22:30:00"},
             {u"الساعة ١٢ إلا ربع ظهراً", "11:45:00"},
             {u"ساعت ۵ عصر", "17:00:00"},
             {u"ساعت ۱۰ صبح", "10:00:00"},
             {u"5 heures du soir", "17:00:00"},
             {u"3 heures de l'après-midi", "15:00:00"},
             {u"الساعة ١٤ مساءً", "-"},
             {u"الساعة ١٠ غداً", "-"},
             {u"ساعة", "-"},
             {u"ساعة واحدة", "-"},
             {u"بعد ساعة ١٠", "-"},
             {u"الساعة ٢٤", "-"},
             {u"الساعة ١٠.٥", "-"},
             {u"الساعة ٠ إلا ربع", "-"},
             {u"ساعت ۱۰ دقیقه", "-"},
             {u"dans 10 heures", "-"},
             {u"une heure", "-"},
         }) {
        // "5 heures" stays 05:00 here even in en_US, where a bare 5:00 at 9:00 would move on to
        // 17:00.
        for (const char* locale : locales) {
            const QString text = QString::fromUtf16(row.text);
            QTest::addRow("%s at 9 AM: %s", locale, qPrintable(text))
                << locale << morning << text
                << QTime::fromString(QString::fromLatin1(row.expected), u"HH:mm:ss");
        }
    }
    // At 9 PM a bare 10:00 would become 22:00 on this clock; naming the hour keeps it at 10:00.
    QTest::newRow("en_US: الساعة ١٠ at 9 PM is the morning's")
        << "en_US" << evening << "الساعة ١٠" << QTime(10, 0);

    // "h" joins a 24-hour time: the morning's even at night on a 12-hour clock.
    QTest::newRow("en_US: 10h30 at 9 PM is the morning's")
        << "en_US" << evening << "10h30" << tenThirty;
    // The joining h outweighs both the 12-hour locale and its digits: a plain ١٠:٣٠ at the same
    // clock time is read as 22:30.
    QTest::newRow("ar_EG: ١٠h٣٠ at 9 PM is the morning's")
        << "ar_EG" << evening << "١٠h٣٠" << tenThirty;
    QTest::newRow("fr_MA: 10h30 at 9 PM is the morning's")
        << "fr_MA" << evening << "10h30" << tenThirty;

    // Elsewhere a leading zero marks a 24-hour time. This locale's own 12-hour format pads the
    // hour, so the zero says nothing and the usual choice applies: 7:05 has passed at 9:00,
    // leaving 19:05.
    QTest::newRow("gu: 07:05 is the clock's own 12-hour writing")
        << "gu" << morning << "07:05" << QTime(19, 5);
    QTest::newRow("gu: 7:05 too") << "gu" << morning << "7:05" << QTime(19, 5);

    // Korean writes hours, minutes and seconds as words, and the day period first.
    QTest::newRow("ko_KR: as the clock writes it")
        << "ko_KR" << morning << "오후 9시 30분 0초" << half;
    QTest::newRow("ko_KR: hours and minutes") << "ko_KR" << morning << "오후 9:30" << half;
    // With no blanks the unit words alone separate the numbers, and the day period touches the
    // hour.
    QTest::newRow("ko_KR: no blanks") << "ko_KR" << morning << "오후9시30분0초" << half;

    QTest::newRow("es_ES: plain, as the clock now writes it")
        << "es_ES" << morning << "21:30:00" << half;
    QTest::newRow("es_ES: with the zone's empty brackets")
        << "es_ES" << morning << "21:30:00 ()" << none;
}

void ClockFormatTest::read() {
    QFETCH(QString, locale);
    QFETCH(QTime, clock);
    QFETCH(QString, text);
    QFETCH(QTime, expected);

    // Second() would turn an invalid clock into midnight, so the missing reading is passed as
    // nullopt instead.
    const std::optional<int> clockSecond =
        clock.isValid() ? std::optional(Second(clock)) : std::nullopt;
    const std::optional<int> second = ClockFormat(QLocale(locale)).Read(text, clockSecond);
    // Compared first, so that a text wrongly read or wrongly refused fails here; the value is
    // looked at when there is one.
    QCOMPARE(second.has_value(), expected.isValid());
    if (second) {
        QCOMPARE(QTime::fromMSecsSinceStartOfDay(*second * 1000), expected);
    }
}

void ClockFormatTest::everyLocaleWritesAClockThatReadsBack_data() {
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards against a Qt with little locale data, where the test would pass on a handful of rows.
    QVERIFY(locales.size() > 300);
    for (const QLocale& locale : locales) {
        QTest::addRow("%s %s", qPrintable(locale.bcp47Name()),
                      qPrintable(locale.timeFormat(QLocale::LongFormat)))
            << locale;
    }
}

// Whatever the user's locale, the clock shows hours, minutes and seconds with nothing left of the
// time zone, and reads back what it shows and the locale's hours-and-minutes text, whichever of the
// digit sets they are typed in; as do a 24-hour time with a colon or a dot, one with the locale's
// own AM or PM, and an hour alone with it.
void ClockFormatTest::everyLocaleWritesAClockThatReadsBack() {
    QFETCH(QLocale, locale);

    const ClockFormat clock(locale);
    // Quoted literals are taken out before the letters are searched: in HH 'h' mm 'min' ss 's' the
    // quoted h, m and s would otherwise pass for fields, and a quoted t for a zone. Upper and
    // lower case h both name the hour, but M would be a month, so just the hour is matched without
    // regard to case.
    QString fields = clock.Format();
    fields.remove(QRegularExpression(QStringLiteral("'[^']*'")));
    QVERIFY2(fields.contains(u'h', Qt::CaseInsensitive) && fields.contains(u'm') &&
                 fields.contains(u's') && !fields.contains(u't'),
             qPrintable(clock.Format()));

    const QRegularExpression emptyBrackets(QStringLiteral("[(\\[（]\\s*[)\\]）]"));
    // A set of single characters looked up one at a time, not a pattern. A text ending in one of
    // them would show that a zone went while its separator stayed.
    const QString separators = QStringLiteral(",،;:-/(\\[（");
    // The times sit where 12-hour and 24-hour writing part: hour 0 is commonly written as 12 on a
    // 12-hour clock, 11:59:59 and 12:00:00 straddle the change of day period, and 23:59:59 is the
    // day's last second.
    for (const QTime time :
         {QTime(0, 0, 0), QTime(0, 59, 59), QTime(9, 29, 45), QTime(11, 59, 59), QTime(12, 0, 0),
          QTime(12, 30, 15), QTime(21, 5, 7), QTime(23, 59, 59)}) {
        const QString text = clock.Text(Second(time));
        QVERIFY2(!text.contains(emptyBrackets), qPrintable(text));
        QVERIFY2(text == text.trimmed() && !separators.contains(text.back()), qPrintable(text));
        const std::optional<int> expected = Second(time);
        for (const QString& shown : {text, WithDigits(text, U'0'), WithDigits(text, U'\u0660')}) {
            // No clock reading is given, so the text must carry its own half of the day: were the
            // day period of 21:05:07 missed on a 12-hour clock, the result would be 9:05:07.
            QCOMPARE(clock.Read(shown, std::nullopt), expected);
        }
        // With another blank, or none, where the clock writes one.
        static const QRegularExpression blanks(QStringLiteral("\\s+"),
                                               QRegularExpression::UseUnicodePropertiesOption);
        for (const QString& blank :
             {QStringLiteral(" "), QStringLiteral("\u202F"), QStringLiteral("\u00A0"), QString()}) {
            // The copy keeps the original text intact, since replace() works in place. The
            // pattern's Unicode option matters: without it, \s would miss U+202F. The empty blank
            // joins time and day period, as in 9:05:07PM.
            const QString typed = QString(text).replace(blanks, blank);
            QVERIFY2(clock.Read(typed, std::nullopt) == expected, qPrintable(typed));
        }

        // The short format has no seconds, so the expected value drops them: 12:30:15 is compared
        // as 12:30:00, second 45000.
        const QTime minute(time.hour(), time.minute());
        const QString hoursAndMinutes = locale.toString(minute, clock.ShortFormat());
        for (const QString& shown : {hoursAndMinutes, WithDigits(hoursAndMinutes, U'0'),
                                     WithDigits(hoursAndMinutes, U'\u0660')}) {
            QCOMPARE(clock.Read(shown, std::nullopt), std::optional(Second(minute)));
        }

        // Typed at that very minute, without a day period.
        const QString typed =
            QStringLiteral("%1:%2").arg(time.hour()).arg(time.minute(), 2, 10, QChar(u'0'));
        // The clock is set to that same minute, and as equality counts as not yet passed, 9:29
        // stays in the morning and 12:30 stays after noon on a 12-hour clock. The hour is written
        // without padding, since a leading zero can mark a 24-hour time.
        QCOMPARE(clock.Read(typed, Second(minute)), std::optional(Second(minute)));
        const QString period = time.hour() < 12 ? locale.amText() : locale.pmText();
        // (hour + 11) % 12 + 1 maps 0 to 12, 12 to 12 and 21 to 9, the hours a 12-hour clock
        // writes.
        const QString withPeriod = QStringLiteral("%1:%2 %3")
                                       .arg((time.hour() + 11) % 12 + 1)
                                       .arg(time.minute(), 2, 10, QChar(u'0'))
                                       .arg(period);
        QCOMPARE(clock.Read(withPeriod, std::nullopt), std::optional(Second(minute)));
        const QString dotted =
            QStringLiteral("%1.%2").arg(time.hour()).arg(time.minute(), 2, 10, QChar(u'0'));
        QCOMPARE(clock.Read(dotted, Second(minute)), std::optional(Second(minute)));
        // Minutes can't be given this way, so the full hour is expected: 21:05:07 is typed as 9
        // with the PM text and read as 21:00.
        const QString hourWithPeriod =
            QStringLiteral("%1 %2").arg((time.hour() + 11) % 12 + 1).arg(period);
        QCOMPARE(clock.Read(hourWithPeriod, std::nullopt),
                 std::optional(Second(QTime(time.hour(), 0))));
    }
}

// Rows differ in three times: what the clock shows, what the time box was loaded with, and what it
// holds now. Times are compared within one day: equal to the clock or later is accepted, a second
// earlier has gone by, and nothing rolls over to tomorrow.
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
    const auto goneBy = ArmOutcome::TimeGoneBy;
    const auto unreadable = ArmOutcome::TimeUnreadable;

    QTest::newRow("en_US: 10 AM after 9 AM")
        << "en_US" << morning << eight << "10:00:00 AM" << accepted;
    QTest::newRow("en_US: noon") << "en_US" << morning << eight << "12:00:00 PM" << accepted;
    QTest::newRow("en_US: 1 PM") << "en_US" << morning << eight << "1:00:00 PM" << accepted;
    QTest::newRow("en_US: equal") << "en_US" << morning << eight << "9:29:35 AM" << accepted;
    QTest::newRow("en_US: a second before")
        << "en_US" << morning << eight << "9:29:34 AM" << goneBy;
    QTest::newRow("en_US: 12 AM is the midnight gone by")
        << "en_US" << morning << eight << "12:00:00 AM" << goneBy;
    QTest::newRow("en_US: 9:30 PM after 10 AM")
        << "en_US" << QTime(10, 0, 0) << eight << "9:30:00 PM" << accepted;
    QTest::newRow("en_US: 10 PM after 9 PM")
        << "en_US" << QTime(21, 0, 0) << eight << "10:00:00 PM" << accepted;
    QTest::newRow("en_US: 9 PM before 10 PM")
        << "en_US" << QTime(22, 0, 0) << eight << "9:00:00 PM" << goneBy;
    // Midnight is second 0, less than 86399, so it counts as the midnight that began this day,
    // though the next is a second away.
    QTest::newRow("en_US: midnight after the day's last second")
        << "en_US" << QTime(23, 59, 59) << eight << "12:00:00 AM" << goneBy;
    // The time equals the one the box was loaded with, and that decides: by the clock alone,
    // 9:29:35 at 9:29:35 would be accepted, as the row named "equal" shows.
    QTest::newRow("en_US: the start time")
        << "en_US" << morning << morning << "9:29:35 AM" << rejected;
    QTest::newRow("en_US: 24-hour text") << "en_US" << morning << eight << "21:30:00" << accepted;
    // The reading settles the half of the day before the comparison is made: 10:30 becomes 22:30
    // and lies ahead. At 23:00, in the next row, both halves have passed, the reading is 10:30,
    // and the outcome is gone by.
    QTest::newRow("en_US: 10:30 at 9 PM is tonight")
        << "en_US" << QTime(21, 0, 0) << eight << "10:30" << accepted;
    QTest::newRow("en_US: 10:30 at 11 PM is the morning gone by")
        << "en_US" << QTime(23, 0, 0) << eight << "10:30" << goneBy;
    QTest::newRow("en_US: 10:30 AM at 9 PM is gone by")
        << "en_US" << QTime(21, 0, 0) << eight << "10:30 AM" << goneBy;
    QTest::newRow("en_US: 13:00 PM") << "en_US" << morning << eight << "13:00 PM" << unreadable;
    // One character changes the outcome: 07:05 is a 24-hour time and has passed, while 7:05 in the
    // next row is moved on to 19:05.
    QTest::newRow("en_US: 07:05 at 9 AM is the morning gone by")
        << "en_US" << QTime(9, 0, 0) << eight << "07:05" << goneBy;
    QTest::newRow("en_US: 7:05 at 9 AM is this evening")
        << "en_US" << QTime(9, 0, 0) << eight << "7:05" << accepted;
    QTest::newRow("en_US: 10pm") << "en_US" << QTime(9, 0, 0) << eight << "10pm" << accepted;

    QTest::newRow("ar_EG: 10 AM after 9 AM")
        << "ar_EG" << morning << eight << "١٠:٠٠:٠٠ ص" << accepted;
    QTest::newRow("ar_EG: 10 AM in Latin digits")
        << "ar_EG" << morning << eight << "10:00:00 ص" << accepted;
    QTest::newRow("ar_EG: 1 PM") << "ar_EG" << morning << eight << "١:٠٠:٠٠ م" << accepted;
    QTest::newRow("ar_EG: equal") << "ar_EG" << morning << eight << "٩:٢٩:٣٥ ص" << accepted;
    QTest::newRow("ar_EG: equal in Latin digits")
        << "ar_EG" << morning << eight << "9:29:35 ص" << accepted;
    QTest::newRow("ar_EG: a second before, in Latin digits")
        << "ar_EG" << morning << eight << "9:29:34 ص" << goneBy;
    QTest::newRow("ar_EG: ١٠:٣٠ at 9 PM is tonight")
        << "ar_EG" << QTime(21, 0, 0) << eight << "١٠:٣٠" << accepted;
    // Naming the morning rules out the move to 22:30 that the bare ١٠:٣٠ gets above.
    QTest::newRow("ar_EG: 10:30 صباحاً at 9 PM is gone by")
        << "ar_EG" << QTime(21, 0, 0) << eight << "10:30 صباحاً" << goneBy;
    QTest::newRow("ar_EG: the start time")
        << "ar_EG" << morning << morning << "٩:٢٩:٣٥ ص" << rejected;
    QTest::newRow("ar_SA: ٠٧:٠٥ at 9 AM is the morning gone by")
        << "ar_SA" << QTime(9, 0, 0) << eight << "٠٧:٠٥" << goneBy;
    QTest::newRow("ar_SA: ١٠ مساءً") << "ar_SA" << QTime(9, 0, 0) << eight << "١٠ مساءً" << accepted;

    QTest::newRow("de_DE: later") << "de_DE" << evening << eight << "21:30:00" << accepted;
    QTest::newRow("de_DE: equal") << "de_DE" << evening << eight << "21:29:45" << accepted;
    QTest::newRow("de_DE: a second before") << "de_DE" << evening << eight << "21:29:44" << goneBy;
    QTest::newRow("de_DE: the morning gone by")
        << "de_DE" << evening << eight << "09:30:00" << goneBy;
    QTest::newRow("de_DE: the morning gone by, without its zero")
        << "de_DE" << evening << eight << "9:30" << goneBy;
    QTest::newRow("de_DE: no such minute") << "de_DE" << evening << eight << "21:75" << unreadable;
    QTest::newRow("de_DE: midnight after the day's last second")
        << "de_DE" << QTime(23, 59, 59) << eight << "00:00:00" << goneBy;
    QTest::newRow("de_DE: the day's last second from midnight")
        << "de_DE" << QTime(0, 0, 0) << eight << "23:59:59" << accepted;
    QTest::newRow("de_DE: the start time at midnight")
        << "de_DE" << QTime(0, 0, 0) << QTime(0, 0, 0) << "00:00:00" << rejected;

    QTest::newRow("fr_MA: 10h30 at 9 AM")
        << "fr_MA" << QTime(9, 0, 0) << eight << "10h30" << accepted;
    QTest::newRow("fr_MA: 10h30 at 9 PM is gone by")
        << "fr_MA" << QTime(21, 0, 0) << eight << "10h30" << goneBy;
    QTest::newRow("ar_EG: 10h30 at 9 PM is gone by")
        << "ar_EG" << QTime(21, 0, 0) << eight << "10h30" << goneBy;
    // An emptied box counts as rejected, not as unreadable, though Read() finds no time in it
    // either; blanks alone, U+202F included, are treated the same.
    QTest::newRow("C: an emptied time box") << "C" << morning << eight << "" << rejected;
    QTest::newRow("C: a time box of blanks") << "C" << morning << eight << " \u202F " << rejected;

    QTest::newRow("es_ES: later, without brackets")
        << "es_ES" << evening << eight << "21:30:00" << accepted;
    QTest::newRow("es_ES: equal") << "es_ES" << evening << eight << "21:29:45" << accepted;
    QTest::newRow("es_ES: a second before") << "es_ES" << evening << eight << "21:29:44" << goneBy;
    // Text that is there but can't be read is told apart from an empty box.
    QTest::newRow("es_ES: the zone's empty brackets")
        << "es_ES" << evening << eight << "21:30:00 ()" << unreadable;
}

// The start button's decision as the main window takes it: the time read against the time of day
// the clock shows, and compared with it.
void ClockFormatTest::armingByTimeOfDay() {
    QFETCH(QString, locale);
    QFETCH(QTime, clock);
    QFETCH(QTime, start);
    QFETCH(QString, time);
    QFETCH(ArmOutcome, expected);

    // Typed as the clock writes, with its blank before the day period.
    const QString typed = WithDayPeriodBlank(time, QLocale(locale));
    // Braces are needed: with parentheses this line would declare a function taking a QLocale
    // named locale.
    const ClockFormat format{QLocale(locale)};
    // The start text comes from the same format that reads the typed one. That is why the typed
    // text gets the locale's blank first: otherwise the two could differ by that one character
    // where they are meant to be equal.
    const QString startText = format.Text(Second(start));
    // One clock second goes both into the reading and into the check; with two different values, a
    // time could be chosen as still ahead at one moment and judged gone by at another. The first
    // argument is the same non-empty text in each row, so the outcomes turn on the times.
    QCOMPARE(CheckArming(u"موعد", TextView(typed), TextView(startText),
                         format.Read(typed, Second(clock)), Second(clock)),
             expected);
}

// A plain QCoreApplication is enough, as nothing here needs a display. The generated code included
// after it implements the test class's meta-object and needs the class defined before it.
QTEST_GUILESS_MAIN(ClockFormatTest)
#include "tst_clock_format.moc"
