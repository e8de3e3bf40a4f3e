#include "platform/times/day_period.h"

#include <QStringList>

namespace {

bool IsArabicHarakaOrTatweel(QChar c) {
    return (c >= u'\u064B' && c <= u'\u0652') || c == u'\u0640';
}

// `word` as the lists below hold it: case folded, without blanks, dots, direction marks, harakat
// and tatweel, nor an alef closing it.
QString Plain(const QString& word) {
    QString plain;
    for (const QChar c : word.toCaseFolded()) {
        if (!c.isSpace() && c != u'.' && c.category() != QChar::Other_Format &&
            !IsArabicHarakaOrTatweel(c)) {
            plain += c;
        }
    }
    if (plain.size() > 1 && plain.back() == u'\u0627') {
        plain.chop(1);
    }
    return plain;
}

}  // namespace

std::optional<DayPeriod> DayPeriodNamed(const QString& word, const QLocale& locale) {
    const QString plain = Plain(word);
    if (plain.isEmpty()) {
        return DayPeriod::Unnamed;
    }
    // The locale's own texts first: they are what its clock writes.
    if (plain == Plain(locale.amText())) {
        return DayPeriod::Morning;
    }
    if (plain == Plain(locale.pmText())) {
        return DayPeriod::Afternoon;
    }
    static const QStringList kMorning{QStringLiteral("am"), QStringLiteral("ص"),
                                      QStringLiteral("صباح")};
    static const QStringList kAfternoon{QStringLiteral("pm"), QStringLiteral("م"),
                                        QStringLiteral("مساء")};
    if (kMorning.contains(plain)) {
        return DayPeriod::Morning;
    }
    if (kAfternoon.contains(plain)) {
        return DayPeriod::Afternoon;
    }
    if (plain == u"uhr") {
        return DayPeriod::WholeDay;
    }
    return std::nullopt;
}
