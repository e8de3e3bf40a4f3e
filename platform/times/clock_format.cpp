#include "platform/times/clock_format.h"

#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <array>

#include "platform/times/day_period.h"
#include "platform/times/time_span.h"

namespace {

// What joins the time-zone field to the rest of a format: blanks, its brackets, a comma.
bool IsZoneDressing(QChar c) {
    static const QString kDressing = QStringLiteral("()[]（）,،");
    return c.isSpace() || kDressing.contains(c);
}

QString WithoutDressingAtEnd(QString part) {
    while (!part.isEmpty() && IsZoneDressing(part.back())) {
        part.chop(1);
    }
    return part;
}

QString WithoutDressingAtStart(QString part) {
    while (!part.isEmpty() && IsZoneDressing(part.front())) {
        part.remove(0, 1);
    }
    return part;
}

// `format` with every quoted literal, quotes included, written as quotes: the letters left are
// the format's patterns, each where it stands in `format`.
QString PatternsOf(const QString& format) {
    QString patterns = format;
    bool quoted = false;
    for (QChar& c : patterns) {
        if (c == u'\'') {
            quoted = !quoted;
        } else if (quoted) {
            c = u'\'';
        }
    }
    return patterns;
}

// Whether a format counts the hours from 1 to 12: an 'h' hour with a day period ("h:mm AP",
// "Ap h:mm"); an 'H' hour, or no day period, counts the whole day.
bool CountsTwelveHours(const QString& format) {
    const QString patterns = PatternsOf(format);
    return patterns.contains(u'h') && patterns.contains(u'a', Qt::CaseInsensitive);
}

// Drops the seconds with the separator before them: C's short format is "HH:mm:ss".
QString WithoutSeconds(QString format) {
    static const QRegularExpression kSeconds(QStringLiteral("[:.]s{1,2}"));
    return format.remove(kSeconds);
}

// Where the digits of each set people type times in start.
constexpr std::array<char32_t, 3> kTypedZeros{U'0', U'\u0660', U'\u06F0'};

// The numbers written in `text` with the digits from `zero` on, when there are at most three of
// at most two digits each.
std::optional<std::vector<int>> NumbersIn(const std::u32string& text, char32_t zero) {
    std::vector<int> numbers;
    int digitsInNumber = 0;
    for (const char32_t c : text) {
        if (c < zero || c > zero + 9) {
            digitsInNumber = 0;
            continue;
        }
        if (digitsInNumber == 0) {
            numbers.push_back(0);
        }
        if (numbers.size() > 3 || ++digitsInNumber > 2) {
            return std::nullopt;
        }
        numbers.back() = numbers.back() * 10 + static_cast<int>(c - zero);
    }
    return numbers;
}

constexpr int SecondOfDay(int hour, int minute, int second) {
    return (hour * 60 + minute) * 60 + second;
}

// `text` without its blanks, whichever they are.
std::u32string WithoutBlanks(std::u32string text) {
    std::erase_if(text, [](char32_t c) { return QChar::isSpace(c); });
    return text;
}

// The hour of the whole day that `hour` of a half of the day names: 10 in the evening is 22; none
// for an hour that no half has.
std::optional<int> HourOfHalf(int hour, DayPeriod period) {
    if (hour == 0 || hour > 12) {
        return std::nullopt;
    }
    return hour % 12 + (period == DayPeriod::Afternoon ? 12 : 0);
}

// Of the times of day a text can mean, the next the clock shows from `from` on, or when all are
// gone by today, the earliest.
std::optional<int> NextFrom(std::vector<int> meanings, int from) {
    if (meanings.empty()) {
        return std::nullopt;
    }
    std::sort(meanings.begin(), meanings.end());
    const auto next = std::lower_bound(meanings.begin(), meanings.end(), from);
    return next != meanings.end() ? *next : meanings.front();
}

}  // namespace

QString WithoutTimeZone(const QString& format) {
    const qsizetype zone = PatternsOf(format).indexOf(u't');
    if (zone < 0) {
        return format;
    }
    qsizetype zoneEnd = zone;
    while (zoneEnd < format.size() && format[zoneEnd] == u't') {
        ++zoneEnd;
    }
    const QString before = WithoutDressingAtEnd(format.left(zone));
    const QString after = WithoutDressingAtStart(format.mid(zoneEnd));
    const QString rest =
        before.isEmpty() || after.isEmpty() ? before + after : before + u' ' + after;
    return WithoutTimeZone(rest);
}

ClockFormat::ClockFormat(const QLocale& locale)
    : locale_(locale),
      format_(WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))),
      shortFormat_(WithoutSeconds(WithoutTimeZone(locale.timeFormat(QLocale::ShortFormat)))),
      zero_(locale.zeroDigit().toUcs4().value(0, U'0')),
      twelveHour_(CountsTwelveHours(format_)),
      padsTheHour_(twelveHour_ && PatternsOf(format_).contains(QStringLiteral("hh"))) {}

QString ClockFormat::Text(int second) const {
    return locale_.toString(QTime::fromMSecsSinceStartOfDay(second * 1000), format_);
}

QString ClockFormat::ShortText(int second) const {
    return locale_.toString(QTime::fromMSecsSinceStartOfDay(second * 1000), shortFormat_);
}

std::optional<int> ClockFormat::Read(const QString& text, std::optional<int> clockSecond) const {
    std::vector<int> meanings = AsClockWrites(text);
    if (meanings.empty()) {
        meanings = AsTyped(text);
    }
    if (meanings.empty()) {
        meanings = AsHourNamed(text);
    }
    return NextFrom(std::move(meanings), clockSecond.value_or(0));
}

std::optional<std::int64_t> ClockFormat::ReadSpan(const QString& text) const {
    if (Read(text, std::nullopt)) {
        return std::nullopt;
    }
    return SpanNamed(AsWords(text));
}

QString ClockFormat::AsWords(const QString& text) const {
    // The zero-width non-joiner that Persian writes inside words parts them, as a blank would.
    return WithLatinDigits(QString(text).replace(u'\u200C', u' '));
}

// Qt's own reading misses the designators of some locales and digits beyond the first plane, so
// the numbers are taken as hours, minutes and seconds, in the order every clock writes them, and
// the locale's writing of each candidate hour decides: "9" is 9 or 21, and "PM" or a 24-hour
// format tells which. Blanks do not count: the clock's U+202F before "PM" is typed as a space, or
// left out.
std::vector<int> ClockFormat::AsClockWrites(const QString& text) const {
    const std::u32string own = WithOwnDigits(text);
    const std::optional<std::vector<int>> numbers = NumbersIn(own, zero_);
    if (!numbers || numbers->size() < 2) {
        return {};
    }
    const int hour = numbers->at(0);
    const int minute = numbers->at(1);
    const int second = numbers->size() > 2 ? numbers->at(2) : 0;
    if (minute > 59 || second > 59) {
        return {};
    }
    const std::u32string unblanked = WithoutBlanks(own);
    std::vector<int> meanings;
    for (const int candidate : {hour % 12, hour % 12 + 12}) {
        const QTime time(candidate, minute, second);
        for (const QString& format : {format_, shortFormat_}) {
            if (WithoutBlanks(locale_.toString(time, format).toStdU32String()) == unblanked) {
                meanings.push_back(SecondOfDay(candidate, minute, second));
                break;
            }
        }
    }
    return meanings;
}

// Hours of one or two digits, minutes and seconds of two, joined by colons or dots with any
// blanks, and a day period word before or after: "10:30", "9.05.15 pm", "م ١٠:٣٠"; the hour and
// minutes joined by "h", as French and Maghreb Arabic write a 24-hour time: "10h30", "10 h 30";
// or an hour alone with "h" or a word that tells which hour of the day it is: "10h", "10pm",
// "١٠ مساءً", "10 Uhr". An "h" that begins a word is the word's: "10 hengihengi" (Tongan AM).
std::vector<int> ClockFormat::AsTyped(const QString& text) const {
    static const QRegularExpression kTime(
        QStringLiteral(R"(^(?<before>[^0-9]*)(?<hour>[0-9]{1,2}))"
                       R"((?|\s*(?<separator>[:.])\s*(?<minute>[0-9]{2}))"
                       R"((?:\s*\k<separator>\s*(?<second>[0-9]{2}))?)"
                       R"(|\s*(?<separator>[hH])(?=\s|[0-9]|$)\s*(?<minute>[0-9]{2})?)?)"
                       R"((?<after>[^0-9]*)$)"),
        QRegularExpression::UseUnicodePropertiesOption);
    const QRegularExpressionMatch match = kTime.match(WithLatinDigits(text));
    if (!match.hasMatch()) {
        return {};
    }
    const QString hourText = match.captured(u"hour");
    const int hour = hourText.toInt();
    const int minute = match.captured(u"minute").toInt();  // none given: 0
    const int second = match.captured(u"second").toInt();
    const bool hourAlone = match.captured(u"minute").isEmpty();
    const std::optional<DayPeriod> before = DayPeriodNamed(match.captured(u"before"), locale_);
    const std::optional<DayPeriod> after = DayPeriodNamed(match.captured(u"after"), locale_);
    if (minute > 59 || second > 59 || !before || !after ||
        (*before != DayPeriod::Unnamed && *after != DayPeriod::Unnamed)) {
        return {};
    }
    DayPeriod period = *before != DayPeriod::Unnamed ? *before : *after;
    // "10h30" counts the whole day, as "Uhr" does, unless a word says which half: "8h du matin".
    if (period == DayPeriod::Unnamed &&
        match.captured(u"separator").compare(u"h", Qt::CaseInsensitive) == 0) {
        period = DayPeriod::WholeDay;
    }
    if (period == DayPeriod::Morning || period == DayPeriod::Afternoon) {
        const std::optional<int> hourOfDay = HourOfHalf(hour, period);
        return hourOfDay ? std::vector{SecondOfDay(*hourOfDay, minute, second)}
                         : std::vector<int>{};
    }
    // A bare number may be anything: an hour alone needs its word.
    if (hour > 23 || (hourAlone && period == DayPeriod::Unnamed)) {
        return {};
    }
    // "07:05" is the 24-hour way of writing, unless the clock itself writes "07:05 AM".
    const bool zeroFirst = hourText.size() == 2 && hourText.front() == u'0';
    if (period == DayPeriod::WholeDay || !twelveHour_ || hour == 0 || hour > 12 ||
        (zeroFirst && !padsTheHour_)) {
        return {SecondOfDay(hour, minute, second)};
    }
    return {SecondOfDay(hour % 12, minute, second), SecondOfDay(hour % 12 + 12, minute, second)};
}

// A time named with the word for hour, and a day period after it or none: «الساعة ١٠ مساءً»,
// «ساعت ۵ عصر», "5 heures du soir".
std::vector<int> ClockFormat::AsHourNamed(const QString& text) const {
    const QString words = AsWords(text).trimmed();
    for (qsizetype cut = words.size(); cut > 0; cut = words.lastIndexOf(u' ', cut - 1)) {
        const std::optional<HourNamed> named = ClockTimeNamed(words.left(cut));
        const std::optional<DayPeriod> period = DayPeriodNamed(words.mid(cut), locale_);
        if (!named || !period) {
            continue;
        }
        // Counted over the whole day, as "10h" is, unless a word says which half.
        const bool half = *period == DayPeriod::Morning || *period == DayPeriod::Afternoon;
        const std::optional<int> hour = half ? HourOfHalf(named->hour, *period) : named->hour;
        const int second = hour.value_or(0) * 3600 + named->from;
        if (!hour || second < 0 || second >= SecondOfDay(24, 0, 0)) {
            return {};
        }
        return {second};
    }
    return {};
}

std::u32string ClockFormat::WithOwnDigits(const QString& text) const {
    std::u32string own = text.toStdU32String();
    for (char32_t& c : own) {
        if (const int value = DigitValue(c); value >= 0) {
            c = zero_ + static_cast<char32_t>(value);
        }
    }
    return own;
}

QString ClockFormat::WithLatinDigits(const QString& text) const {
    QString latin;
    for (const char32_t c : text.toUcs4()) {
        if (const int value = DigitValue(c); value >= 0) {
            latin += QChar(static_cast<char16_t>(u'0' + value));
        } else if (QChar::category(c) != QChar::Other_Format) {
            latin += QString::fromUcs4(&c, 1);
        }
    }
    return latin;
}

int ClockFormat::DigitValue(char32_t c) const {
    for (const char32_t zero : kTypedZeros) {
        if (c >= zero && c <= zero + 9) {
            return static_cast<int>(c - zero);
        }
    }
    return c >= zero_ && c <= zero_ + 9 ? static_cast<int>(c - zero_) : -1;
}
