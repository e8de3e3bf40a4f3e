#pragma once

#include <QString>
#include <optional>

// One line on standard error for an end that the user did not choose: "tadhkir: CAUSE", and the
// reminder for `time` that goes with the program, if one waits.
void ReportUnchosenEnd(const QString& cause, const std::optional<QString>& time);
