#pragma once

#include <QLoggingCategory>

// Why the tray icon shows where it does, or nowhere: tadhkir.tray, silent unless turned on.
Q_DECLARE_LOGGING_CATEGORY(lcTray)
