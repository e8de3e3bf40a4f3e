#include "platform/clock_format.h"

namespace {

// Drops the unquoted time-zone field ('t') and the blanks that join it to the rest.
QString WithoutTimeZone(const QString& format) {
    QString result;
    bool quoted = false;
    for (const QChar c : format) {
        if (c == u'\'') {
            quoted = !quoted;
        }
        if (!quoted && c == u't') {
            while (result.endsWith(u' ')) {
                result.chop(1);
            }
            continue;
        }
        result.append(c);
    }
    return result.trimmed();
}

}  // namespace

ClockFormat::ClockFormat(const QLocale& locale)
    : locale_(locale), format_(WithoutTimeZone(locale.timeFormat(QLocale::LongFormat))) {}

QString ClockFormat::Text(QTime time) const {
    return locale_.toString(time, format_);
}

bool ClockFormat::IsClockText(const QString& text) const {
    const QTime time = locale_.toTime(text, format_);
    return time.isValid() && Text(time) == text;
}
