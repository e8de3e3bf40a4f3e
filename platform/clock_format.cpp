#include "platform/clock_format.h"

#include <QTime>
#include <array>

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

// The value of a digit of any of the sets people type times in, or -1.
int TypedDigitValue(char32_t c) {
    for (const char32_t zero : {U'0', U'\u0660', U'\u06F0'}) {
        if (c >= zero && c <= zero + 9) {
            return static_cast<int>(c - zero);
        }
    }
    return -1;
}

// The numbers written in `text` with the digits from `zero` on, when there are three of at most two
// digits each.
std::optional<std::array<int, 3>> ThreeNumbers(const std::u32string& text, char32_t zero) {
    std::array<int, 3> numbers{};
    std::size_t count = 0;
    int digitsInNumber = 0;
    for (const char32_t c : text) {
        if (c < zero || c > zero + 9) {
            digitsInNumber = 0;
            continue;
        }
        if (digitsInNumber == 0 && ++count > numbers.size()) {
            return std::nullopt;
        }
        if (++digitsInNumber > 2) {
            return std::nullopt;
        }
        numbers[count - 1] = numbers[count - 1] * 10 + static_cast<int>(c - zero);
    }
    return count == numbers.size() ? std::optional(numbers) : std::nullopt;
}

}  // namespace

ClockFormat::ClockFormat(const QLocale& locale)
    : locale_(locale),
      format_(WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))),
      zero_(locale.zeroDigit().toUcs4().value(0, U'0')) {}

QString ClockFormat::Text(int second) const {
    return locale_.toString(QTime::fromMSecsSinceStartOfDay(second * 1000), format_);
}

// Qt's own reading misses the designators of some locales and digits beyond the first plane, so
// the numbers are taken as hours, minutes and seconds, in the order every clock writes them, and
// the clock's writing of each candidate hour decides: "9" is 9 or 21, and "PM" or a 24-hour
// format tells which.
std::optional<int> ClockFormat::Read(const QString& text) const {
    const std::u32string own = WithOwnDigits(text);
    const std::optional<std::array<int, 3>> numbers = ThreeNumbers(own, zero_);
    if (!numbers) {
        return std::nullopt;
    }
    const auto [hour, minute, second] = *numbers;
    if (minute > 59 || second > 59) {
        return std::nullopt;
    }
    for (const int candidate : {hour % 12, hour % 12 + 12}) {
        const int secondOfDay = (candidate * 60 + minute) * 60 + second;
        if (Text(secondOfDay).toStdU32String() == own) {
            return secondOfDay;
        }
    }
    return std::nullopt;
}

std::u32string ClockFormat::WithOwnDigits(const QString& text) const {
    std::u32string own = text.toStdU32String();
    for (char32_t& c : own) {
        if (const int value = TypedDigitValue(c); value >= 0) {
            c = zero_ + static_cast<char32_t>(value);
        }
    }
    return own;
}
