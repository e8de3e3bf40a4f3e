#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The half of the day a word typed beside a time names; `Unnamed` for no word at all.
enum class DayPeriod { Unnamed, Morning, Afternoon };

// What `word` names: the locale's own AM/PM texts, am/pm, and the Arabic marks ص/م and the words
// صباحاً/مساءً, in any case and with any blanks and dots ("p.m.", "PM", "P. M."). Arabic words read
// with or without their harakat, tatweel and closing alef (صباحاً, صباحا, صباح). Nothing when the
// word names neither half.
std::optional<DayPeriod> DayPeriodNamed(const QString& word, const QLocale& locale);
