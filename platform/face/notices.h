#pragma once

#include <QString>

#include "platform/face/platform_services.h"

// The title and flags of the program's message boxes about what the user asked for.
inline const QString kNoticeTitle = QStringLiteral("إنتبه");
inline constexpr unsigned kNoticeFlags = kMessageExclamation | kMessageRightAligned;
// …and of its questions.
inline constexpr unsigned kQuestionFlags = kMessageQuestion | kMessageRightAligned;
