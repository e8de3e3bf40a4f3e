#include "toolkit/arabic_fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QLoggingCategory>
#include <QStringList>

namespace {

// Which font stands for a face the designs name, where the face itself is missing: silent unless
// turned on.
Q_LOGGING_CATEGORY(lcFonts, "tadhkir.fonts", QtCriticalMsg)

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
    const QStringList substitutes = SubstitutesFor(face);
    for (const QString& substitute : substitutes) {
        if (IsInstalled(substitute)) {
            qCInfo(lcFonts, "%s is not installed: %s stands for it", qUtf8Printable(face),
                   qUtf8Printable(substitute));
            return substitute;
        }
    }
    qCWarning(lcFonts, "neither %s nor any of %s is installed: Arabic may show as boxes",
              qUtf8Printable(face), qUtf8Printable(substitutes.join(QLatin1String(", "))));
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
