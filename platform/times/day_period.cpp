#include "platform/times/day_period.h"

#include <QStringList>

namespace {

// Marks that `Plain` leaves out: blanks, dots, hyphens and apostrophes ("p. m.", "après-midi",
// "de l’après-midi") and the tatweel that draws an Arabic word out.
bool IsWritingMark(QChar c) {
    static const QString kMarks = QStringLiteral(".-'\u2019\u0640");
    return c.isSpace() || kMarks.contains(c) || c.category() == QChar::Other_Format;
}

// `word` as the lists below hold it: case folded, without accents and harakat, the marks above,
// nor an alef closing it.
QString Plain(const QString& word) {
    QString plain;
    for (const QChar c : word.toCaseFolded().normalized(QString::NormalizationForm_D)) {
        if (!IsWritingMark(c) && c.category() != QChar::Mark_NonSpacing) {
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
    // What Arabic, French and Persian writers add to a time, whatever their clock shows.
    static const QStringList kMorning{QStringLiteral("am"),      QStringLiteral("ص"),
                                      QStringLiteral("صباح"),    QStringLiteral("matin"),
                                      QStringLiteral("dumatin"), QStringLiteral("قظ"),
                                      QStringLiteral("صبح"),     QStringLiteral("قبلازظهر")};
    static const QStringList kAfternoon{
        QStringLiteral("pm"),     QStringLiteral("م"),         QStringLiteral("مساء"),
        QStringLiteral("ظهر"),    QStringLiteral("عصر"),       QStringLiteral("soir"),
        QStringLiteral("dusoir"), QStringLiteral("apresmidi"), QStringLiteral("delapresmidi"),
        QStringLiteral("بظ"),     QStringLiteral("بعدازظهر")};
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
