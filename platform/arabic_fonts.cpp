/*
 * Registers substitute families with Qt for three font names, for use where the named face is not
 * installed.
 */
#include "platform/arabic_fonts.h"

#include <QFont>
#include <QStringList>

void InstallArabicFontSubstitutes() {
    // Order matters: Qt tries the names from first to last, so DejaVu Sans is the last resort.
    const QStringList sans = {QStringLiteral("Noto Sans Arabic UI"),
                              QStringLiteral("Noto Sans Arabic"), QStringLiteral("Noto Sans"),
                              QStringLiteral("DejaVu Sans")};
    QFont::insertSubstitutions(QStringLiteral("Tahoma"), sans);
    QFont::insertSubstitutions(QStringLiteral("Windows UI"), sans);
    QFont::insertSubstitutions(QStringLiteral("Simplified Arabic"),
                               {QStringLiteral("Noto Naskh Arabic"), QStringLiteral("Amiri"),
                                QStringLiteral("Noto Sans Arabic"), QStringLiteral("DejaVu Sans")});
}
