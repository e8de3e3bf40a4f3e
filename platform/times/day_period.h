#pragma once

#include <QLocale>
#include <QString>
#include <optional>

// The half of the day a word typed beside a time names; `Unnamed` for no word at all, and
// `WholeDay` for the German "Uhr", which counts the hours of the whole day (0 to 23).
enum class DayPeriod { Unnamed, Morning, Afternoon, WholeDay };

// What `word` names: the locale's own AM/PM texts, am/pm, and the day periods that Arabic, French
// and Persian writers add to a time whatever their clock shows: ص/م, صباحاً/مساءً, ظهراً, عصراً;
// "du matin", "du soir", "de l'après-midi"; ق.ظ./ب.ظ., صبح, عصر. Read in any case, with any
// blanks, dots, hyphens and apostrophes ("p.m.", "P. M.", "apres midi"), Latin words with or
// without their accents, Arabic words with or without their harakat, tatweel and closing alef
// (صباحاً, صباحا, صباح); and "Uhr". Nothing when the word is none of these.
std::optional<DayPeriod> DayPeriodNamed(const QString& word, const QLocale& locale);
