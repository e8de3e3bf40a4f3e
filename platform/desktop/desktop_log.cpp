#include "platform/desktop/desktop_log.h"

// Critical is the least that prints unasked: the failures it tells are warnings.
Q_LOGGING_CATEGORY(lcDesktop, "tadhkir.desktop", QtCriticalMsg)
