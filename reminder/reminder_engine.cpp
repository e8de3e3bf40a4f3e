#include "reminder/reminder_engine.h"

ArmOutcome CheckArming(std::u16string_view message, std::u16string_view time,
                       std::u16string_view startTime, std::optional<int> timeSecond,
                       std::optional<int> clockSecond) {
    if (message.empty()) {
        return ArmOutcome::MessageMissing;
    }
    if (time == startTime) {
        return ArmOutcome::TimeRejected;
    }
    if (!timeSecond) {
        return ArmOutcome::TimeUnreadable;
    }
    if (!clockSecond) {
        return ArmOutcome::TimeRejected;
    }
    if (*timeSecond < *clockSecond) {
        return ArmOutcome::TimeGoneBy;
    }
    return ArmOutcome::Accepted;
}

LocalMoment NextMomentAt(LocalMoment from, int second) {
    return {second < from.second ? from.day + 1 : from.day, second};
}

bool IsDue(std::int16_t armed, LocalMoment now, LocalMoment due) {
    return armed == 1 && now >= due;
}
