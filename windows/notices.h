#pragma once

#include <QString>

#include "platform/platform_services.h"

// The title and flags of every message box the user's own mistakes bring up.
inline const QString kNoticeTitle = QStringLiteral("إنتبه");
inline constexpr unsigned kNoticeFlags = kMessageExclamation | kMessageRightAligned;
