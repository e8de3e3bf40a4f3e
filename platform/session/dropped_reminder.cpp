/*
 * Prints why the program ends, adding the dropped reminder's time only when there is one.
 */
#include "platform/session/dropped_reminder.h"

#include <cstdio>

void ReportUnchosenEnd(const QString& cause, const std::optional<QString>& time) {
    const QString line =
        time ? QStringLiteral("%1; the reminder for %2 was dropped").arg(cause, *time) : cause;
    std::fprintf(stderr, "tadhkir: %s\n", qPrintable(line));
}
