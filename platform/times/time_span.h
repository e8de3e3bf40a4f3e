#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The span of time from now that `text` names, in seconds, as people write one in Arabic, English,
// French or Persian; `text` has its digits in Latin.
//
// A span is an amount of seconds, minutes and hours. Its numbers are written in figures ("10",
// "1.5", "1,5", ".5", "1,000" with a group of thousands, "3/4", "½", "1½", and «۱/۵» with the
// slash Persian writes for a decimal point) or in words: one to twenty, the tens to sixty, and
// the ones joined to the tens ("twenty-five", "dix-sept", «خمسة عشر», «خمسة وعشرين», «بیست و
// پنج»); "a", "an", «یه», a unit alone for one, «واحدة» after it too («ساعة واحدة»), the dual
// «ساعتين» for two; with halves, quarters and thirds («نصف», «نص», «ربع», «ثلث», «تلت»; "half",
// "quarter"; "demi", "quart"; «نیم»). Its parts are joined by «و», "and", "et" or nothing, and
// «إلا» or "moins" takes one away: «ساعة و٢٠ دقيقة», «ساعة إلا ربع», "1 hour 30 minutes", "une
// heure et demie". A number after hours counts minutes («ساعة وعشر», "dans 1h30"); a half or a
// quarter without a unit is of the unit before it («ساعة ونصف»), or of an hour («یک ربع»). Short
// units and plurals need a number: "10m", "30s", «١٠ د», "10 minutes", not "in minutes".
//
// A word says that it is a span: «بعد», «كمان», «خلال», «بعد از», "in", "within", "after",
// "dans", "d'ici" before it; «دیگر», «دیگه», «بعد», «من الآن», "later", "from now", "time",
// "plus tard" after it; or a unit that only a span writes (any but "h"). Or a sign: "+" and
// minutes ("+10"), or hours and minutes ("+1:30"); a minus sign says the past, which is no span.
//
// Arabic and Persian words are read with or without harakat, hamza, tatweel and the dots of ta
// marbuta («دقائق», «دقايق»; «ساعة», «ساعه»), in Arabic or Persian letters, with the ezafe or
// without («دقیقه‌ی», «دقیقۀ»); Latin words in any case, with or without accents.
// Nothing when `text` names no span: a number alone or with "h" ("10", "10h", "10.30", "10h30") is
// a time of day, and so is the word for hour before a number («ساعة ١٠», see `ClockTimeNamed`),
// which after «بعد» is neither an hour and ten minutes nor ten o'clock for sure, and reads as
// nothing; "in 10" says not of what. A number of more than six figures is a span of more than a
// day.
std::optional<std::int64_t> SpanNamed(const QString& text);

// A time of day named with the word for hour: the hour as written, from 0 to 23, and the seconds
// from it to the time, less than an hour either way: «الساعة ١٠ إلا ربع» is 10 and -900.
struct HourNamed {
    int hour;
    int from;
};

// The time of day that `text` names with the word for hour: «ساعت ۱۰», «ساعة ١٠», «الساعة ١٠ إلا
// ربع», «ساعت ۵ و ۳۰ دقیقه», and the French "14 heures 30", "5 heures" (with "dans" or "d'ici"
// before it, a span). The hour is a whole number; what follows it, halves, quarters and minutes as
// a span writes them. Nothing for «ساعة» alone or «ساعة واحدة», which are one hour.
std::optional<HourNamed> ClockTimeNamed(const QString& text);
