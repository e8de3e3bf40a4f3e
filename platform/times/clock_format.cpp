#include "platform/times/clock_format.h"

#include <QRegularExpression>
#include <QTime>
#include <algorithm>
#include <array>

#include "platform/times/day_period.h"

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

// Drops the unquoted time-zone field ('t') with its dressing: "H:mm:ss (t)" gives "H:mm:ss",
// "t HH:mm:ss" gives "HH:mm:ss". Quoted literals never lose a character.
QString WithoutTimeZone(const QString& format) {
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'\'') {
            quoted = !quoted;
        } else if (!quoted && format[i] == u't') {
            const QString before = WithoutDressingAtEnd(format.left(i));
            const QString after = WithoutDressingAtStart(format.mid(i + 1));
            if (before.isEmpty() || after.isEmpty()) {
                return before + after;
            }
            return before + u' ' + after;
        }
    }
    return format;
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

// Whether a clock text of 1 PM writes the hour as 1: the text of a 12-hour clock.
bool WritesTheHourOne(const QString& onePm, char32_t zero) {
    const std::optional<std::vector<int>> numbers = NumbersIn(onePm.toStdU32String(), zero);
    return numbers && !numbers->empty() && numbers->front() == 1;
}

// Whether a clock text of 1 PM writes the hour as 01, as the 12-hour clocks of a few locales do.
bool WritesTheHourWithItsZero(const QString& onePm, char32_t zero) {
    for (const char32_t c : onePm.toUcs4()) {
        if (c >= zero && c <= zero + 9) {
            return c == zero;
        }
    }
    return false;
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

ClockFormat::ClockFormat(const QLocale& locale)
    : locale_(locale),
      format_(WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))),
      shortFormat_(WithoutSeconds(WithoutTimeZone(locale.timeFormat(QLocale::ShortFormat)))),
      zero_(locale.zeroDigit().toUcs4().value(0, U'0')),
      twelveHour_(WritesTheHourOne(Text(SecondOfDay(13, 0, 0)), zero_)),
      padsTheHour_(WritesTheHourWithItsZero(Text(SecondOfDay(13, 0, 0)), zero_)) {}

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
    return NextFrom(std::move(meanings), clockSecond.value_or(0));
}

// Qt's own reading misses the designators of some locales and digits beyond the first plane, so
// the numbers are taken as hours, minutes and seconds, in the order every clock writes them, and
// the locale's writing of each candidate hour decides: "9" is 9 or 21, and "PM" or a 24-hour
// format tells which.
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
    std::vector<int> meanings;
    for (const int candidate : {hour % 12, hour % 12 + 12}) {
        const QTime time(candidate, minute, second);
        for (const QString& format : {format_, shortFormat_}) {
            if (locale_.toString(time, format).toStdU32String() == own) {
                meanings.push_back(SecondOfDay(candidate, minute, second));
                break;
            }
        }
    }
    return meanings;
}

// Hours of one or two digits, minutes and seconds of two, joined by colons or dots with any
// blanks, and a day period word before or after: "10:30", "9.05.15 pm", "م ١٠:٣٠"; or an hour
// alone with a word that tells which hour of the day it is: "10pm", "١٠ مساءً", "10 Uhr".
std::vector<int> ClockFormat::AsTyped(const QString& text) const {
    static const QRegularExpression kTime(QStringLiteral(
        R"(^([^0-9]*)([0-9]{1,2})(?:\s*([:.])\s*([0-9]{2})(?:\s*\3\s*([0-9]{2}))?)?([^0-9]*)$)"));
    const QRegularExpressionMatch match = kTime.match(WithLatinDigits(text));
    if (!match.hasMatch()) {
        return {};
    }
    const QString hourText = match.captured(2);
    const int hour = hourText.toInt();
    const int minute = match.captured(4).toInt();  // none given: 0
    const int second = match.captured(5).toInt();
    const bool hourAlone = match.captured(4).isEmpty();
    const std::optional<DayPeriod> before = DayPeriodNamed(match.captured(1), locale_);
    const std::optional<DayPeriod> after = DayPeriodNamed(match.captured(6), locale_);
    if (minute > 59 || second > 59 || !before || !after ||
        (*before != DayPeriod::Unnamed && *after != DayPeriod::Unnamed)) {
        return {};
    }
    const DayPeriod period = *before != DayPeriod::Unnamed ? *before : *after;
    if (period == DayPeriod::Morning || period == DayPeriod::Afternoon) {
        if (hour == 0 || hour > 12) {
            return {};
        }
        const int afternoon = period == DayPeriod::Afternoon ? 12 : 0;
        return {SecondOfDay(hour % 12 + afternoon, minute, second)};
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
