#include "toolkit/arabic_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace {

QStringList SubstitutesFor(const QString& face) {
    if (face == u"Simplified Arabic") {
        return {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"),
                QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")};
    }
    return {QStringLiteral("Noto Sans Arabic UI"), QStringLiteral("Noto Sans Arabic"),
            QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")};
}

// Looks the family up by its own name. QFontDatabase::hasFamily would also ask fontconfig for an
// alias and list every family's writing systems, a costly sort over all fonts on each call.
bool IsInstalled(const QString& family) {
    return !QFontDatabase::styles(family).isEmpty();
}

QString Resolve(const QString& face) {
    if (IsInstalled(face)) {
        return face;
    }
    for (const QString& substitute : SubstitutesFor(face)) {
        if (IsInstalled(substitute)) {
            return substitute;
        }
    }
    return face;
}

}  // namespace

// Resolved once per face and run: leaving a missing face to the toolkit would make it ask
// fontconfig for a fallback, a costly sort over every font, for each control.
QString ArabicFamilyFor(const QString& face) {
    static QHash<QString, QString> resolved;
    auto found = resolved.constFind(face);
    if (found == resolved.constEnd()) {
        found = resolved.insert(face, Resolve(face));
    }
    return *found;
}
