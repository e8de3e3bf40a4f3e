/*
 * Checks how typed texts such as "in 10 minutes" or "10:30" become the moment a reminder falls
 * due. A text goes to ClockFormat, which reads it as a span in seconds, as a time of day, or as
 * neither; the tests hold that it is not taken as both. A span then passes CheckArmingForSpan,
 * which refuses zero and a full day or more, and MomentAfter adds it to the moment of the press.
 * Where the clock changes for summer time, LocalClock turns the result into what the zone's clock
 * shows. Expected results are written as text and compared as text, so a failure prints both
 * sides.
 */
#include <QDateTime>
#include <QTest>
#include <QTime>
#include <QTimeZone>
#include <array>
#include <initializer_list>

#include "platform/times/clock_format.h"
#include "platform/times/local_clock.h"
#include "reminder/reminder_engine.h"

namespace {

// What a row expects of its text.
constexpr char kTimeOfDay[] = "time of day";  // read as before, no span
// The row demands that both readers refuse the text: ReadSpan gives no value and Read gives none
// either.
constexpr char kNoTime[] = "-";               // neither a time of day nor a span
// The text is still read as a span, here of 0 seconds, and it is CheckArmingForSpan that refuses
// it. That sets it apart from kNoTime, where there is no span to check.
constexpr char kEmpty[] = "refused: nothing";
// Also a span that is read and then refused. The limit lies between "+23:59", 86,340 seconds,
// which is accepted, and "+24:00", 86,400 seconds, which is not.
constexpr char kTooLong[] = "refused: a day or more";
// Anything else is the moment that the span names, "DAY HH:mm:ss", DAY counting from the day of
// `now`.

constexpr std::int64_t kToday = 2'461'387;  // 2026-12-12

// Turns a wall clock text into the second of the day: "09:00:17" gives 9 * 3600 + 17 = 32,417. The
// text must have two digits in each field, since one that does not match the format makes an
// invalid QTime, which counts as 0 and so looks like midnight.
int SecondOf(const QString& time) {
    return QTime::fromString(time, u"HH:mm:ss").msecsSinceStartOfDay() / 1000;
}

// Writes a moment in the form that the rows expect, so day kToday + 1 with second 300 becomes "1
// 00:05:00". The second must lie below 86,400: QTime is invalid from there on and prints as
// nothing, so a moment whose day was not carried over fails the comparison. The offset is left
// out, and rows that use this form say nothing of it.
QString TextOf(LocalMoment moment) {
    return QStringLiteral("%1 %2")
        .arg(moment.day - kToday)
        .arg(QTime::fromMSecsSinceStartOfDay(moment.second * 1000).toString(u"HH:mm:ss"));
}

}  // namespace

// Holds no data members, so no row can pass anything on to the next; each test builds its own
// ClockFormat and, where it needs one, its own LocalClock. Q_OBJECT is what lets QTest find the
// slots by name.
class TimeSpanTest : public QObject {
    Q_OBJECT

private slots:
    // QTest pairs a slot with the one of the same name ending in _data: that one fills the table,
    // then the test runs once for each row. Renaming one of a pair without the other leaves the
    // test without its rows.
    void spanFromNow_data();
    void spanFromNow();
    void everyLocaleKeepsItsTimesOfDay_data();
    void everyLocaleKeepsItsTimesOfDay();
    void acrossSummerTime_data();
    void acrossSummerTime();
};

// Builds the table as groups of texts that share one time of press. Each text is written once and
// repeated for six locales with the same expected result, so a reading that depends on the locale
// shows up as a failure in some of them.
void TimeSpanTest::spanFromNow_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("now");  // the wall clock at the press, on day 0
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");

    // Read alike in the locales of the program's users, whatever their clock and digits.
    const std::array<const char*, 6> locales{"C", "en_US", "fr_FR", "ar_EG", "ar_SA", "fa_IR"};
    // One text and its result. The result is either one of the marker constants or a moment such
    // as "0 09:10:00"; the test compares it by content, so the two kinds can share a field.
    struct Written {
        const char16_t* text;
        const char* expected;
    };
    // Adds one row for each pair of text and locale, so a group of 5 texts makes 30 rows. The time
    // of press applies to the whole group.
    const auto addRows = [&locales](const char* now, std::initializer_list<Written> rows) {
        for (const Written& row : rows) {
            // No length is given, so the text is read up to its terminating zero. Characters
            // written as escapes, such as the zero-width non-joiner U+200C, arrive unchanged.
            const QString text = QString::fromUtf16(row.text);
            for (const char* locale : locales) {
                // The values must follow the order of the addColumn calls. All four columns are
                // QString, so two values swapped by mistake would still fit their types and be
                // caught only by a failing test. The tag carries locale, time and text, which is
                // enough to find the row again.
                QTest::addRow("%s at %s: %s", locale, now, qPrintable(text))
                    << locale << now << text << row.expected;
            }
        }
    };

    // The press is at second 32,400. "+1:30" adds 5,400 and gives 37,800, or 10:30:00; "+23:59"
    // gives 118,740, which is 32,340 on day 1, or 08:59:00. Some near twins differ on purpose: "10
    // heures" is a clock time but "dans 10 heures" a span; "1,5 heure" has a decimal comma but
    // "1,000 seconds" a grouping one; «۱/۵ ساعت» is one and a half hours but "1/2 hour" a half.
    // "in 999999 hours" is 3,599,996,400 seconds, more than 32 bits with a sign can hold, and must
    // still be read before it is refused.
    addRows("09:00:00", {
                            // Arabic, with or without «بعد», in the spellings people use.
                            {u"بعد ١٠ دقائق", "0 09:10:00"},
                            {u"بعد 10 دقيقة", "0 09:10:00"},
                            {u"بعد ۱۰ دقایق", "0 09:10:00"},
                            {u"بعد دقيقة", "0 09:01:00"},
                            {u"بعد دقيقتين", "0 09:02:00"},
                            {u"بعد ربع ساعة", "0 09:15:00"},
                            {u"بعد نصف ساعة", "0 09:30:00"},
                            {u"بعد نص ساعة", "0 09:30:00"},
                            {u"بعد ساعة", "0 10:00:00"},
                            {u"بعد ساعه", "0 10:00:00"},
                            {u"بعد ساعتين", "0 11:00:00"},
                            {u"بعد ساعة ونصف", "0 10:30:00"},
                            {u"بعد ساعة وربع", "0 10:15:00"},
                            {u"بعد ساعة إلا ربع", "0 09:45:00"},
                            {u"بعد ٣ ساعات", "0 12:00:00"},
                            {u"بعد ساعة و٢٠ دقيقة", "0 10:20:00"},
                            {u"بعد ساعة و ٢٠ دقيقة", "0 10:20:00"},
                            {u"بعد ساعة وعشر", "0 10:10:00"},
                            {u"بعد ثلث ساعة", "0 09:20:00"},
                            {u"بعد خمس دقائق", "0 09:05:00"},
                            {u"بعد خمسة وعشرين دقيقة", "0 09:25:00"},
                            {u"بعد ٣٠ ثانية", "0 09:00:30"},
                            {u"بعد ١٫٥ ساعة", "0 10:30:00"},
                            {u"بعــد ١٠ دقـائـق", "0 09:10:00"},
                            {u"بَعْدَ سَاعَةٍ", "0 10:00:00"},
                            {u"كمان ربع ساعة", "0 09:15:00"},
                            {u"١٠ دقائق", "0 09:10:00"},
                            {u"ساعة", "0 10:00:00"},
                            {u"ساعتين ونص", "0 11:30:00"},
                            // English.
                            {u"in 10 minutes", "0 09:10:00"},
                            {u"in 10 min", "0 09:10:00"},
                            {u"10 mins", "0 09:10:00"},
                            {u"In 5 Minutes", "0 09:05:00"},
                            {u"in an hour", "0 10:00:00"},
                            {u"in half an hour", "0 09:30:00"},
                            {u"in a quarter of an hour", "0 09:15:00"},
                            {u"in 1 hour 30 minutes", "0 10:30:00"},
                            {u"in an hour and a half", "0 10:30:00"},
                            {u"in one and a half hours", "0 10:30:00"},
                            {u"in 1.5 hours", "0 10:30:00"},
                            {u"in 2h30", "0 11:30:00"},
                            {u"in twenty-five minutes", "0 09:25:00"},
                            {u"in 90 seconds", "0 09:01:30"},
                            {u"20 minutes from now", "0 09:20:00"},
                            // French.
                            {u"dans 10 minutes", "0 09:10:00"},
                            {u"dans une heure", "0 10:00:00"},
                            {u"dans une demi-heure", "0 09:30:00"},
                            {u"dans une heure et demie", "0 10:30:00"},
                            {u"dans un quart d'heure", "0 09:15:00"},
                            {u"dans 1h30", "0 10:30:00"},
                            {u"dans 1,5 heure", "0 10:30:00"},
                            {u"d'ici 10 mn", "0 09:10:00"},
                            // Persian.
                            {u"۱۰ دقیقه دیگر", "0 09:10:00"},
                            {u"نیم ساعت دیگر", "0 09:30:00"},
                            {u"نیم\u200Cساعت دیگر", "0 09:30:00"},
                            {u"یک ساعت دیگر", "0 10:00:00"},
                            {u"یک ساعت و نیم دیگر", "0 10:30:00"},
                            {u"یک ربع دیگر", "0 09:15:00"},
                            {u"بعد از ۲۰ دقیقه", "0 09:20:00"},
                            // A sign, in any locale: minutes, or hours and minutes.
                            {u"+10", "0 09:10:00"},
                            {u"+ 10", "0 09:10:00"},
                            {u"+٥", "0 09:05:00"},
                            {u"+1:30", "0 10:30:00"},
                            {u"+۱:۳۰", "0 10:30:00"},
                            {u"+0:45", "0 09:45:00"},
                            // A day less a minute is tomorrow's.
                            {u"+23:59", "1 08:59:00"},
                            // Refused: nothing, or a day or more.
                            {u"+0", kEmpty},
                            {u"بعد ٠ دقيقة", kEmpty},
                            {u"in 0 minutes", kEmpty},
                            {u"+24:00", kTooLong},
                            {u"in 24 hours", kTooLong},
                            {u"in 1440 minutes", kTooLong},
                            {u"بعد ٢٥ ساعة", kTooLong},
                            {u"in 999999 hours", kTooLong},
                            // The word for hour with a number names a clock time; «واحدة» or
                            // «واحد» after a unit is its one.
                            {u"ساعت ۱۰", kTimeOfDay},
                            {u"ساعت پنج", kTimeOfDay},
                            {u"ساعت ۱۰ و نیم", kTimeOfDay},
                            {u"ساعت ۵ و ۳۰ دقیقه", kTimeOfDay},
                            {u"ساعة ١٠", kTimeOfDay},
                            {u"الساعة ١٠", kTimeOfDay},
                            {u"الساعة ١٠ ونص", kTimeOfDay},
                            {u"الساعة ١٠ وربع", kTimeOfDay},
                            {u"الساعة ١٠ إلا ربع", kTimeOfDay},
                            {u"10 heures", kTimeOfDay},
                            {u"14 heures 30", kTimeOfDay},
                            {u"5 heures", kTimeOfDay},
                            {u"بعد ساعة ١٠", kNoTime},
                            {u"بعد ساعة ٢٠ دقيقة", "0 10:20:00"},
                            {u"ساعة واحدة", "0 10:00:00"},
                            {u"بعد ساعة واحدة", "0 10:00:00"},
                            {u"بعد دقيقة واحدة", "0 09:01:00"},
                            {u"بعد ساعة واحدة ونص", "0 10:30:00"},
                            {u"dans 10 heures", "0 19:00:00"},
                            {u"dans 14 heures 30", "0 23:30:00"},
                            // A sign of the past, a plural with no number: no span.
                            {u"-10 minutes", kNoTime},
                            {u"in -10 minutes", kNoTime},
                            {u"بعد -١٠ دقائق", kNoTime},
                            {u"بعد دقائق", kNoTime},
                            {u"بعد ساعات", kNoTime},
                            {u"in minutes", kNoTime},
                            // Numbers as they are written.
                            {u"in .5 hours", "0 09:30:00"},
                            {u"in 1,000 seconds", "0 09:16:40"},
                            {u"in 1000000 minutes", kTooLong},
                            {u"+1234567", kTooLong},
                            {u"in ½ hour", "0 09:30:00"},
                            {u"in 1½ hours", "0 10:30:00"},
                            {u"in ¼ hour", "0 09:15:00"},
                            {u"in ¾ hour", "0 09:45:00"},
                            {u"in 1/2 hour", "0 09:30:00"},
                            {u"in 3/4 hour", "0 09:45:00"},
                            {u"dans 1/4 d'heure", "0 09:15:00"},
                            {u"۱/۵ ساعت دیگه", "0 10:30:00"},
                            {u"in eleven minutes", "0 09:11:00"},
                            {u"in nineteen minutes", "0 09:19:00"},
                            {u"dans onze minutes", "0 09:11:00"},
                            {u"dans dix-sept minutes", "0 09:17:00"},
                            // Short units.
                            {u"5m", "0 09:05:00"},
                            {u"10m", "0 09:10:00"},
                            {u"+10m", "0 09:10:00"},
                            {u"in 30s", "0 09:00:30"},
                            {u"in 1h15m", "0 10:15:00"},
                            {u"بعد ١٠ د", "0 09:10:00"},
                            {u"بعد ١٠ دق", "0 09:10:00"},
                            {u"بعد ٢ س", "0 11:00:00"},
                            // Persian as it is spoken.
                            {u"یه ربع دیگه", "0 09:15:00"},
                            {u"یه ساعت دیگه", "0 10:00:00"},
                            {u"ده دقه دیگه", "0 09:10:00"},
                            {u"بیست و پنج دقیقه دیگه", "0 09:25:00"},
                            {u"ده دقیقه بعد", "0 09:10:00"},
                            {u"۱۰ دقیقه\u200Cی دیگه", "0 09:10:00"},
                            {u"۱۰ دقیقۀ دیگه", "0 09:10:00"},
                            // English and French as they are put.
                            {u"after 10 minutes", "0 09:10:00"},
                            {u"after an hour", "0 10:00:00"},
                            {u"in 10 minutes' time", "0 09:10:00"},
                            {u"in an hour's time", "0 10:00:00"},
                            {u"dans une heure moins le quart", "0 09:45:00"},
                            {u"10 minutes plus tard", "0 09:10:00"},
                            // Egyptian and Levantine spellings and number words.
                            {u"بعد تلت ساعة", "0 09:20:00"},
                            {u"بعد تلات ساعات", "0 12:00:00"},
                            {u"ساعة وحدة", "0 10:00:00"},
                            {u"بعد عشرون دقيقة", "0 09:20:00"},
                            {u"بعد ستين دقيقة", "0 10:00:00"},
                            {u"بعد احدعشر دقيقة", "0 09:11:00"},
                            {u"بعد احد عشر دقيقة", "0 09:11:00"},
                            {u"بعد اتناشر دقيقة", "0 09:12:00"},
                            {u"بعد اثنا عشر دقيقة", "0 09:12:00"},
                            {u"بعد خمسة عشر دقيقة", "0 09:15:00"},
                            // Egyptian «ى» for «ي», the Persian keyboard's «ک» for «ك», and
                            // the typographic apostrophe and the Arabic comma between words.
                            {u"بعد ثمان\u0649 دقائق", "0 09:08:00"},
                            {u"\u06A9مان ربع ساعة", "0 09:15:00"},
                            {u"dans un quart d\u2019heure", "0 09:15:00"},
                            {u"بعد ساعة\u060C ونصف", "0 10:30:00"},
                            // What reads as a time of day keeps its meaning.
                            {u"10:30", kTimeOfDay},
                            {u"10.30", kTimeOfDay},
                            {u"٨.٣٠", kTimeOfDay},
                            {u"10h", kTimeOfDay},
                            {u"10h30", kTimeOfDay},
                            {u"10 h 30", kTimeOfDay},
                            {u"10 pm", kTimeOfDay},
                            {u"١٠ م", kTimeOfDay},
                            {u"10 Uhr", kTimeOfDay},
                            {u"10h du soir", kTimeOfDay},
                            // What says not how long, or is no span at all, stays unreadable.
                            {u"10", kNoTime},
                            {u"١٠", kNoTime},
                            {u"in 10", kNoTime},
                            {u"بعد ١٠", kNoTime},
                            {u"بعد الظهر", kNoTime},
                            {u"بعد", kNoTime},
                            {u"+", kNoTime},
                            {u"+10.5", kNoTime},
                            {u"+1:5", kNoTime},
                            {u"+1:60", kNoTime},
                            {u"in 1:30", kNoTime},
                            {u"10 minutes ago", kNoTime},
                            {u"بعد ٢ ساعتين", kNoTime},
                            {u"ساعة إلا ساعتين", kNoTime},
                            {u"بعد ساعة و", kNoTime},
                            {u"in 10 minutes!", kNoTime},
                        });
    // Counted from the press to the second, and past midnight into tomorrow.
    addRows("09:00:17", {{u"+1", "0 09:01:17"}, {u"in an hour", "0 10:00:17"}});
    // The press is at second 86,100, so 300 seconds are left in the day. "in 4 minutes" ends at
    // 86,340 and stays on day 0; "in 5 minutes" ends at exactly 86,400, which must become second 0
    // of day 1 and not 24:00:00 of day 0.
    addRows("23:55:00", {
                            {u"بعد ١٠ دقائق", "1 00:05:00"},
                            {u"+10", "1 00:05:00"},
                            {u"in 5 minutes", "1 00:00:00"},
                            {u"in 4 minutes", "0 23:59:00"},
                            {u"بعد ساعتين", "1 01:55:00"},
                        });
}

// A span names the moment it ends, counted from the press, when it ends within a day; a text that
// reads as a time of day, or says not how long, names none.
void TimeSpanTest::spanFromNow() {
    QFETCH(QString, locale);
    QFETCH(QString, now);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    // The format comes from the row's locale and not from that of the machine, so results do not
    // depend on where the test runs.
    const ClockFormat clock{QLocale(locale)};
    const std::optional<std::int64_t> span = clock.ReadSpan(text);
    // Both markers rule out a span, so they share this branch, and the call to Read below tells
    // them apart.
    if (expected == QLatin1String(kTimeOfDay) || expected == QLatin1String(kNoTime)) {
        // On failure the message gives the span that was wrongly read, in seconds. value_or is
        // needed because the passing case has no value to print.
        QVERIFY2(!span, qPrintable(QStringLiteral("read as %1 s").arg(span.value_or(0))));
        // Compares only whether a time of day is found, not which one: "10 pm" passes here with
        // any time that Read returns.
        QCOMPARE(clock.Read(text, SecondOf(now)).has_value(),
                 expected == QLatin1String(kTimeOfDay));
        // Without this return the rows that have no span would go on to the checks below, which
        // need one.
        return;
    }
    // Must come before the span is dereferenced: a failing QVERIFY leaves the function, so the
    // lines below have a value to work with.
    QVERIFY(span.has_value());
    // The first argument is the same for all rows, so a different outcome can come only from the
    // span.
    const ArmOutcome outcome = CheckArmingForSpan(u"موعد", *span);
    if (expected == QLatin1String(kEmpty)) {
        // A span of 0 has a value, which is why "+0" gets this far and is refused here, while "+"
        // alone counts as no span at all.
        QCOMPARE(outcome, ArmOutcome::SpanEmpty);
    } else if (expected == QLatin1String(kTooLong)) {
        QCOMPARE(outcome, ArmOutcome::SpanTooLong);
    } else {
        QCOMPARE(outcome, ArmOutcome::Accepted);
        // The moment is worked out only for an accepted span. With a press at 09:00:17, "+1" gives
        // 32,417 + 60 = 32,477 on the same day, which TextOf writes as "0 09:01:17".
        QCOMPARE(TextOf(MomentAfter({kToday, SecondOf(now)}, *span)), expected);
    }
}

// Makes one row for each locale that Qt knows. The row holds the QLocale itself and not its name,
// so the test gets exactly that locale instead of one looked up again from the tag.
void TimeSpanTest::everyLocaleKeepsItsTimesOfDay_data() {
    QTest::addColumn<QLocale>("locale");
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory);
    // Guards the reach of the test: with an empty or much shorter list, few locales would be tried
    // and nothing would look wrong. On failure it leaves before any row is added.
    QVERIFY(locales.size() > 300);
    for (const QLocale& locale : locales) {
        QTest::addRow("%s", qPrintable(locale.bcp47Name())) << locale;
    }
}

// Whatever the user's locale, a span is read, unless the locale's own words make a time of day of
// it, which it stays: Irish writes p.m. "i.n.", and "in 10 h" is ten in the evening there.
void TimeSpanTest::everyLocaleKeepsItsTimesOfDay() {
    // The type named here must be the one given to addColumn, QLocale, and not a QString as in the
    // test above.
    QFETCH(QLocale, locale);

    const ClockFormat clock(locale);
    for (const QString& text :
         {QStringLiteral("in 10 h"), QStringLiteral("in 10 minutes"), QStringLiteral("10 mins"),
          QStringLiteral("بعد ١٠ دقائق"), QStringLiteral("بعد ساعة ونصف"),
          QStringLiteral("dans 1h30"), QStringLiteral("۱۰ دقیقه دیگر"), QStringLiteral("+10"),
          QStringLiteral("+1:30"), QStringLiteral("ساعت ۱۰"), QStringLiteral("الساعة ١٠ ونص"),
          QStringLiteral("14 heures 30"), QStringLiteral("10m"), QStringLiteral("in 1h15m")}) {
        // No time of press is given, unlike in the other tests; what counts here is only whether
        // the text reads as a time of day.
        const bool timeOfDay = clock.Read(text, std::nullopt).has_value();
        // Exactly one of the two readers must take the text, so this fails both when neither does
        // and when both do. Under Irish, "in 10 h" has a time of day and no span, which passes;
        // "+10" passes with a span and no time of day. Which of the two it was is not recorded, so
        // a text that changes sides in some locale goes unnoticed here; the table of spanFromNow
        // fixes that for its six locales.
        QVERIFY2(clock.ReadSpan(text).has_value() != timeOfDay, qPrintable(text));
    }
}

// The press is given in UTC because a local time can be ambiguous on the night the clock goes
// back. The expected text carries the offset for the same reason: it is all that separates the
// first 02:30 from the second.
void TimeSpanTest::acrossSummerTime_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("now");  // UTC
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");  // the local clock and its offset, in ISO 8601

    // Berlin goes from 02:00 CET to 03:00 CEST on 2026-03-29, and from 03:00 CEST back to 02:00
    // CET on 2026-10-25; Cairo from 00:00 EET to 01:00 EEST on 2026-04-24, and from 24:00 EEST
    // back to 23:00 EET on 2026-10-29.
    const QByteArray berlin("Europe/Berlin");
    // Names from the IANA time zone database, held as QByteArray because QTimeZone takes its
    // identifiers in that form.
    const QByteArray cairo("Africa/Cairo");
    // A span is real time: its end on the clock that then runs.
    QTest::newRow("Berlin, forward: 01:45 in 30 minutes") << berlin << "2026-03-29T00:45:00Z"
                                                          << "in 30 minutes"
                                                          << "2026-03-29T03:15:00+02:00";
    // The press is at 00:30 UTC and the end at 01:30 UTC, half an hour after the change, so the
    // clock shows 03:30 although only one hour has passed.
    QTest::newRow("Berlin, forward: 01:30 in an hour") << berlin << "2026-03-29T00:30:00Z"
                                                       << "بعد ساعة"
                                                       << "2026-03-29T03:30:00+02:00";
    // The clock reads 02:30 at both ends of the span, and only the offset moves, from +02:00 to
    // +01:00. A result worked out on the clock face alone would give 03:30.
    QTest::newRow("Berlin, back: the first 02:30 in an hour") << berlin << "2026-10-25T00:30:00Z"
                                                              << "in an hour"
                                                              << "2026-10-25T02:30:00+01:00";
    // Ends at 00:10 UTC, before the change at 01:00 UTC, so the summer offset still holds: this is
    // the first 02:10 of that night.
    QTest::newRow("Berlin, back: 01:50 and 20 minutes") << berlin << "2026-10-24T23:50:00Z"
                                                        << "+20"
                                                        << "2026-10-25T02:10:00+02:00";
    QTest::newRow("Cairo, forward: 23:45 in 30 minutes") << cairo << "2026-04-23T21:45:00Z"
                                                         << "بعد ٣٠ دقيقة"
                                                         << "2026-04-24T01:15:00+03:00";
    // The change comes at midnight, so the clock falls back into the day before: the end, 21:30
    // UTC, is still on the 29th.
    QTest::newRow("Cairo, back: 23:30 in an hour") << cairo << "2026-10-29T20:30:00Z"
                                                   << "بعد ساعة"
                                                   << "2026-10-29T23:30:00+02:00";
    // A time of day: the first moment the clock shows it or a later one.
    QTest::newRow("Berlin, forward: 02:30 never shows, 03:00 does")
        << berlin << "2026-03-29T00:45:00Z"
        << "02:30"
        << "2026-03-29T03:00:00+02:00";
    // Due at 01:30 UTC, 45 minutes after the press, although the clock face moves on by an hour
    // and three quarters.
    QTest::newRow("Berlin, forward: 03:30") << berlin << "2026-03-29T00:45:00Z"
                                            << "03:30"
                                            << "2026-03-29T03:30:00+02:00";
    // Of the two moments at which the clock shows 02:30, the earlier one, at 00:30 UTC, is due.
    QTest::newRow("Berlin, back: the first 02:30") << berlin << "2026-10-24T23:50:00Z"
                                                   << "02:30"
                                                   << "2026-10-25T02:30:00+02:00";
    QTest::newRow("Berlin, back: at the second 02:10, the second 02:30")
        << berlin << "2026-10-25T01:10:00Z"
        << "02:30"
        << "2026-10-25T02:30:00+01:00";
    QTest::newRow("Berlin, back: at the second 02:40, tomorrow's 02:30")
        << berlin << "2026-10-25T01:40:00Z"
        << "02:30"
        << "2026-10-26T02:30:00+01:00";
    QTest::newRow("Cairo, forward: 00:30 never shows, 01:00 does")
        << cairo << "2026-04-23T21:50:00Z"
        << "00:30"
        << "2026-04-24T01:00:00+03:00";
    // The clock shows 23:30 twice on the 29th, at 20:30 and at 21:30 UTC. The press is at 20:10
    // UTC, so the earlier one is due.
    QTest::newRow("Cairo, back: the first 23:30") << cairo << "2026-10-29T20:10:00Z"
                                                  << "23:30"
                                                  << "2026-10-29T23:30:00+03:00";
}

// Across a change to or from summer time, a span ends when as much real time has gone by, and a
// time of day is due when the clock first shows it or a later time; both on the local clock.
void TimeSpanTest::acrossSummerTime() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, now);
    QFETCH(QString, text);
    QFETCH(QString, expected);

    const QTimeZone timeZone(zone);
    // QTimeZone is invalid when the system does not know the identifier. Stopping here names the
    // zone, where going on would end in a puzzling mismatch of times.
    QVERIFY2(timeZone.isValid(), zone.constData());
    // The clock is tied to the row's zone, so the zone of the machine that runs the test plays no
    // part.
    const LocalClock clock(timeZone);
    // The "Z" at the end of the text makes it UTC, and the epoch second is then put on the zone's
    // clock. 00:45 UTC on 2026-03-29 becomes 01:45 in Berlin, with offset +01:00.
    const LocalMoment at =
        clock.MomentAt(QDateTime::fromString(now, Qt::ISODate).toSecsSinceEpoch());
    const ClockFormat format{QLocale::c()};
    // Both branches below set it; the one way round the assignment is a failing check, which
    // leaves the function.
    LocalMoment due;
    // The span is tried first, and a text without one, such as "02:30", must then be a time of
    // day.
    if (const std::optional<std::int64_t> span = format.ReadSpan(text)) {
        // MomentAfter gets no zone, so it cannot know of a change on the way; Shown puts its
        // result on the clock that runs by then. From 01:45 in Berlin, 30 minutes on is 02:15 at
        // the old offset, and Shown makes that 03:15 at +02:00.
        due = clock.Shown(MomentAfter(at, *span));
        // Measures the real time between the two moments, whatever their clocks show: 1,800
        // seconds for that row, while the clock face moves by 90 minutes.
        QCOMPARE(due.Instant() - at.Instant(), *span);
    } else {
        const std::optional<int> second = format.Read(text, at.second);
        QVERIFY(second.has_value());
        // Takes the whole moment and not just its second, since 02:10 occurs twice on the night of
        // 2026-10-25 in Berlin, and only the offset tells whether the second 02:30 or the first
        // comes next.
        due = clock.NextShowing(at, *second);
    }
    // Built with the fixed offset of the result, in seconds, and not with the zone. With the zone,
    // Qt would choose the offset itself, and a wrong one in the result could stay hidden.
    const QDateTime shown(QDate::fromJulianDay(due.day),
                          QTime::fromMSecsSinceStartOfDay(due.second * 1000),
                          QTimeZone(due.offset));
    QCOMPARE(shown.toString(Qt::ISODate), expected);
}

// Runs the tests under a QCoreApplication, so no display is needed. The moc output is included
// after it because the class with Q_OBJECT is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TimeSpanTest)
#include "tst_time_span.moc"
