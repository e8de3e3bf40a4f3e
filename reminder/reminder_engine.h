#pragma once

#include <cstdint>
#include <string_view>

// The two decisions behind a reminder. Times are never parsed here: the typed time is compared,
// as UTF-16 text, with the text the clock shows.

enum class ArmOutcome { Accepted, MessageMissing, TimeRejected };

// Whether the start button may arm a reminder. `timeIsClockText` says whether the clock could
// ever show `time`; a time it can never show would keep the main window hidden for good.
ArmOutcome CheckArming(std::u16string_view message, std::u16string_view time,
                       std::u16string_view startTime, std::u16string_view clock,
                       bool timeIsClockText);

// Whether an armed reminder is due at this check.
bool IsDue(std::int16_t armed, std::u16string_view clock, std::u16string_view time);
