#include "platform/session/session_log.h"

// Critical is the least that prints unasked: the failures it tells are warnings, and the choices
// made on the way are information.
Q_LOGGING_CATEGORY(lcSession, "tadhkir.session", QtCriticalMsg)
