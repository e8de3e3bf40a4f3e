/*
 * Loads Qt's Arabic catalogue from Qt's own translations folder and installs it on the
 * application, which owns the translator as its parent.
 */
#include "platform/desktop/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/desktop/desktop_log.h"

bool InstallArabicQtTranslation(QCoreApplication& application) {
    auto* translator = new QTranslator(&application);
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!translator->load(QStringLiteral("qtbase_ar"), folder)) {
        qCWarning(lcDesktop, "no qtbase_ar in %s: Qt's own texts stay English",
                  qUtf8Printable(folder));
        // Not installed yet, so it need not stay as the application's child.
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
