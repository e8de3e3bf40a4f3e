#pragma once

#include <QLocale>
#include <QString>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// `format` without its time-zone patterns ("t" to "tttt", wherever and however often they stand),
// each with the blanks, brackets and comma that join it to the rest: "h:mm:ss AP t" and
// "h:mm:ss Ap tttt" give "h:mm:ss AP" and "h:mm:ss Ap", "H:mm:ss (t)" gives "H:mm:ss". Quoted
// literals keep every letter.
QString WithoutTimeZone(const QString& format);

// The user's long time format (hours, minutes, seconds, AM/PM where the format has one, the
// locale's own digits) without the time-zone field, which nobody can be expected to type; and the
// reading of the times people type for it.
class ClockFormat {
public:
    explicit ClockFormat(const QLocale& locale);

    QString Format() const { return format_; }
    // The locale's own hours-and-minutes format ("h:mm AP", "HH:mm", "H.mm"), without time zone
    // or seconds.
    QString ShortFormat() const { return shortFormat_; }
    // The clock's text for a time of day, in seconds since midnight.
    QString Text(int second) const;
    // The locale's hours-and-minutes text for a time of day: what a person would type.
    QString ShortText(int second) const;

    // The time of day that `text` means, `clockSecond` being the time of day the clock shows (none
    // before its first refresh: then the day's start). Read are the clock's own text and the
    // locale's hours-and-minutes text, with any blank or none where they have a blank (Qt writes
    // U+202F before "PM", people type a space), and the times people type: "10:30", "10.30",
    // "10h30", "9:05:15", "22:30", "10:30 pm", "10:30 p.m.", "١٠:٣٠ مساءً", "10.30 Uhr", a day
    // period before or after, and an hour alone with its day period, "h" or "Uhr": "10pm", "١٠ م",
    // "10h", "10 Uhr"; and a time named with the word for hour, «ساعت ۱۰», «الساعة ١٠ ونص»,
    // "14 heures 30" (see time_span.h), with a day period after it or none. Digits may be Latin,
    // Arabic-Indic, Extended Arabic-Indic or the clock's own. On a 12-hour clock a time without a
    // day period, "10:30" or "12:30", is the next time today the clock shows it (10:30 PM at 9:00
    // PM, 10:30 AM at 9:00 AM); when both are gone by, the earlier. Hours 0 and 13 to 23, an hour
    // written with a leading zero ("07:05" where the clock itself writes "7:05 AM") and a time with
    // "h", "Uhr" or the word for hour are 24-hour times on any clock.
    std::optional<int> Read(const QString& text, std::optional<int> clockSecond) const;
    // The span of time from now that `text` names, in seconds, as people write one: "in 10
    // minutes", «بعد ربع ساعة», «۱۰ دقیقه دیگر», "+10" (see time_span.h), in the digits `Read`
    // takes. A text that `Read` takes is a time of day, and no span.
    std::optional<std::int64_t> ReadSpan(const QString& text) const;

private:
    // The times of day whose clock text or hours-and-minutes text is `text`.
    std::vector<int> AsClockWrites(const QString& text) const;
    // The times of day `text` means as people type a time.
    std::vector<int> AsTyped(const QString& text) const;
    // The time of day `text` names with the word for hour, with its day period or none.
    std::vector<int> AsHourNamed(const QString& text) const;
    // `text` as the readers of words take it (time_span.h): Latin digits, words parted.
    QString AsWords(const QString& text) const;
    // `text` in UCS-4 with the digits people type written as the clock's own.
    std::u32string WithOwnDigits(const QString& text) const;
    // `text` with the digits people type and the clock's own written in Latin, and without the
    // direction marks that right-to-left typing leaves.
    QString WithLatinDigits(const QString& text) const;
    // The value of a digit of the sets people type times in or of the clock's own, or -1.
    int DigitValue(char32_t c) const;

    QLocale locale_;
    QString format_;
    QString shortFormat_;
    char32_t zero_;  // the clock's own digits run from here
    bool twelveHour_;
    bool padsTheHour_;  // a 12-hour clock that writes 1 PM as "01:00:00 PM"
};
