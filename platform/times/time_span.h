#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// The span of time from now that `text` names, in seconds, as people write one in Arabic, English,
// French or Persian; `text` has its digits in Latin.
//
// A span is an amount of seconds, minutes and hours. Its numbers are written in figures ("10",
// "1.5", "1,5") or in words, one to ten, fifteen and the tens to fifty ("twenty-five", «خمسة
// وعشرين»; "a", "an", «ساعة» alone for one, the dual «ساعتين» for two), with halves, quarters and
// thirds («نصف», «نص», «ربع», «ثلث»; "half", "quarter"; "demi", "quart"; «نیم»). Its parts are
// joined by «و», "and", "et" or nothing, and «إلا» takes one away: «ساعة و٢٠ دقيقة», «ساعة إلا
// ربع», "1 hour 30 minutes", "une heure et demie". A number after hours counts minutes («ساعة
// وعشر», "dans 1h30"); a half or a quarter without a unit is of the unit before it («ساعة ونصف»),
// or of an hour («یک ربع»).
//
// A word says that it is a span: «بعد», «كمان», «خلال», «بعد از», "in", "within", "dans", "d'ici"
// before it; «دیگر», «دیگه», «من الآن», "later", "from now" after it; or a unit that only a span
// writes (any but "h"). Or a sign: "+" and minutes ("+10"), or hours and minutes ("+1:30").
//
// Arabic and Persian words are read with or without harakat, hamza, tatweel and the dots of ta
// marbuta («دقائق», «دقايق»; «ساعة», «ساعه»), in Arabic or Persian letters; Latin words in any
// case, with or without accents. Nothing when `text` names no span: a number alone or with "h"
// ("10", "10h", "10.30", "10h30") is a time of day, and "in 10" says not of what.
std::optional<std::int64_t> SpanNamed(const QString& text);
