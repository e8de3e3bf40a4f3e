#include "reminder/reminder_engine.h"

namespace {

constexpr int kSecondsPerDay = 24 * 60 * 60;
constexpr int kSnoozeSeconds = 10 * 60;

}  // namespace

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

LocalMoment SnoozeEnd(LocalMoment chosenAt) {
    return NextMomentAt(chosenAt, (chosenAt.second + kSnoozeSeconds) % kSecondsPerDay);
}

bool IsDue(std::int16_t armed, LocalMoment now, LocalMoment due) {
    return armed == 1 && now >= due;
}
