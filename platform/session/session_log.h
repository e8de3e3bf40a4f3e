#pragma once

#include <QLoggingCategory>

// Why the program's place in the session did not take: its one instance on the session bus, the
// logout hold, the session manager. tadhkir.session, silent unless turned on.
Q_DECLARE_LOGGING_CATEGORY(lcSession)
