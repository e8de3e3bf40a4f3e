#include "reminder/reminder_engine.h"

// std::u16string_view compares code unit by code unit as unsigned values, and a proper prefix
// orders first: exactly the ordinal text comparison the reminder relies on.

ArmOutcome CheckArming(std::u16string_view message, std::u16string_view time,
                       std::u16string_view startTime, std::u16string_view clock,
                       bool timeIsClockText) {
    if (message.empty()) {
        return ArmOutcome::MessageMissing;
    }
    if (time == startTime || time < clock || !timeIsClockText) {
        return ArmOutcome::TimeRejected;
    }
    return ArmOutcome::Accepted;
}

bool IsDue(std::int16_t armed, std::u16string_view clock, std::u16string_view time) {
    return armed == 1 && clock == time;
}
