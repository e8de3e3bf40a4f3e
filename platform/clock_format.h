#pragma once

#include <QLocale>
#include <QString>
#include <QTime>

// The user's long time format (hours, minutes, seconds, AM/PM where the format has one, the
// locale's own digits) without the time-zone field, which nobody can be expected to type.
class ClockFormat {
public:
    explicit ClockFormat(const QLocale& locale);

    QString Format() const { return format_; }
    QString Text(QTime time) const;
    // Whether `text` reads as a time in this format and writes back to the very same text.
    bool IsClockText(const QString& text) const;

private:
    QLocale locale_;
    QString format_;
};
