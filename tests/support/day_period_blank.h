#pragma once

#include <QLocale>
#include <QString>

// The blank that a locale's long time format puts beside its day period: the locale data decides
// (Qt 6.4 writes a space before "PM", Qt 6.8 U+202F). Empty where the format has none.
inline QString DayPeriodBlank(const QLocale& locale) {
    const QString format = locale.timeFormat(QLocale::LongFormat);
    bool quoted = false;
    for (qsizetype i = 0; i < format.size(); ++i) {
        if (format[i] == u'\'') {
            quoted = !quoted;
        } else if (!quoted && (format[i] == u'a' || format[i] == u'A')) {
            qsizetype end = i + 1;
            while (end < format.size() && format[end].toLower() == u'p') {
                ++end;
            }
            if (i > 0 && format[i - 1].isSpace()) {
                return format[i - 1];
            }
            return end < format.size() && format[end].isSpace() ? QString(format[end]) : QString();
        }
    }
    return {};
}

// `text`, written with an ordinary space before its day period, as the locale's clock writes it.
inline QString WithDayPeriodBlank(QString text, const QLocale& locale) {
    for (const QString& period : {locale.amText(), locale.pmText()}) {
        text.replace(u' ' + period, DayPeriodBlank(locale) + period);
    }
    return text;
}
