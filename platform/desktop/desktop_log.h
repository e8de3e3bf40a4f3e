#pragma once

#include <QLoggingCategory>

// Why a service of the desktop fell short: the sound theme's bell, the web opener, Qt's own texts
// in Arabic. tadhkir.desktop, silent unless turned on.
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)
