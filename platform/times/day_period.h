#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The half of the day a word typed beside a time names; `Unnamed` for no word at all, and
// `WholeDay` for the German "Uhr", which counts the hours of the whole day (0 to 23).
enum class DayPeriod { Unnamed, Morning, Afternoon, WholeDay };

// What `word` names: the locale's own AM/PM texts, am/pm, and the Arabic marks ص/م and the words
// صباحاً/مساءً, in any case and with any blanks and dots ("p.m.", "PM", "P. M."). Arabic words read
// with or without their harakat, tatweel and closing alef (صباحاً, صباحا, صباح); and "Uhr".
// Nothing when the word is none of these.
std::optional<DayPeriod> DayPeriodNamed(const QString& word, const QLocale& locale);
