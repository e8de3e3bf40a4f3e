#pragma once

class QCoreApplication;

// Gives Qt's own texts (the standard buttons of message boxes among them) in Arabic, from the
// desktop's Qt translations (Debian's qt6-translations-l10n). Returns whether they were found;
// without them those texts stay English and nothing else changes. Call it before any window is
// built.
bool InstallArabicQtTranslation(QCoreApplication& application);
