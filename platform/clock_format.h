#pragma once

#include <QLocale>
#include <QString>
#include <optional>
#include <string>

// The user's long time format (hours, minutes, seconds, AM/PM where the format has one, the
// locale's own digits) without the time-zone field, which nobody can be expected to type.
class ClockFormat {
public:
    explicit ClockFormat(const QLocale& locale);

    QString Format() const { return format_; }
    // The clock's text for a time of day, in seconds since midnight.
    QString Text(int second) const;
    // The time of day that `text` means, when the clock could show it: it reads in this format
    // and writes back to the very same text. Latin, Arabic-Indic and Extended Arabic-Indic digits
    // all read as the clock's own.
    std::optional<int> Read(const QString& text) const;

private:
    // `text` in UCS-4 with the digits people type written as the clock's own.
    std::u32string WithOwnDigits(const QString& text) const;

    QLocale locale_;
    QString format_;
    char32_t zero_;  // the clock's own digits run from here
};
