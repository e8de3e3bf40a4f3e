/*
 * Decides whether a reminder may be armed, when it falls due and whether that moment has come,
 * from the passed values alone. The first check that fails gives the outcome, so the order of the
 * checks matters. Computed moments keep their starting offset, and IsDue compares them by instant.
 */
#include "reminder/reminder_engine.h"

namespace {

constexpr int kSnoozeSeconds = 10 * 60;

// Whether `text` holds nothing but blanks: the ordinary space and the others a keyboard or a
// copied text may bring.
bool IsBlank(std::u16string_view text) {
    constexpr std::u16string_view kBlanks =
        u" \t\u00A0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008\u2009"
        u"\u200A\u202F\u205F\u3000";
    return text.find_first_not_of(kBlanks) == std::u16string_view::npos;
}

}  // namespace

ArmOutcome CheckArming(std::u16string_view message, std::u16string_view time,
                       std::u16string_view startTime, std::optional<int> timeSecond,
                       std::optional<int> clockSecond) {
    if (message.empty()) {
        return ArmOutcome::MessageMissing;
    }
    if (time == startTime || IsBlank(time)) {
        return ArmOutcome::TimeRejected;
    }
    // Comes after the blank check, so an emptied box counts as rejected, not unreadable.
    if (!timeSecond) {
        return ArmOutcome::TimeUnreadable;
    }
    if (!clockSecond) {
        return ArmOutcome::TimeRejected;
    }
    // Equal seconds pass: NextMomentAt then stays on the same day, and the reminder is due at
    // once.
    if (*timeSecond < *clockSecond) {
        return ArmOutcome::TimeGoneBy;
    }
    return ArmOutcome::Accepted;
}

ArmOutcome CheckArmingForSpan(std::u16string_view message, std::int64_t span) {
    if (message.empty()) {
        return ArmOutcome::MessageMissing;
    }
    if (span <= 0) {
        return ArmOutcome::SpanEmpty;
    }
    if (span >= kSecondsPerDay) {
        return ArmOutcome::SpanTooLong;
    }
    return ArmOutcome::Accepted;
}

LocalMoment MomentAfter(LocalMoment from, std::int64_t span) {
    // From 23:55:00, second 86100, ten minutes give 86700: the next day, second 300.
    const std::int64_t second = from.second + span;
    return {from.day + second / kSecondsPerDay, static_cast<int>(second % kSecondsPerDay),
            from.offset};
}

LocalMoment NextMomentAt(LocalMoment from, int second) {
    return {second < from.second ? from.day + 1 : from.day, second, from.offset};
}

LocalMoment SnoozeEnd(LocalMoment chosenAt) {
    return MomentAfter(chosenAt, kSnoozeSeconds);
}

bool IsDue(std::int16_t armed, LocalMoment now, LocalMoment due) {
    return armed == 1 && now >= due;
}
