#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "reminder/local_moment.h"

// The two decisions behind a reminder. Times of day are seconds since local midnight, read by the
// platform from texts in the clock's own format; a time the clock can never show reads as nothing.
// A reminder may also be set for a span of time from now, in seconds ("in 10 minutes").

enum class ArmOutcome {
    Accepted,
    MessageMissing,
    TimeRejected,
    TimeUnreadable,
    TimeGoneBy,
    SpanEmpty,
    SpanTooLong,
};

// Whether the start button may arm a reminder. The time text equal to `startTime` is the time box
// left as loaded; one of blanks alone, or none, the time box emptied. `clockSecond` is the time of
// day the clock shows, nothing before its first refresh. A time before the clock's has gone by
// today: only the user can say whether tomorrow is meant.
ArmOutcome CheckArming(std::u16string_view message, std::u16string_view time,
                       std::u16string_view startTime, std::optional<int> timeSecond,
                       std::optional<int> clockSecond);

// Whether the start button may arm a reminder for a span of time from now. A span is counted from
// the press: it needs no clock and is never gone by. One of nothing names no moment ahead; one of a
// day or more names a time of day that the clock shows sooner, which the time box could not tell
// apart from it.
ArmOutcome CheckArmingForSpan(std::u16string_view message, std::int64_t span);

// The moment `span` seconds (none or more) after `from`, in real time: on a later day where it
// runs past midnight, on the clock of `from`'s offset (the local clock may show it otherwise).
LocalMoment MomentAfter(LocalMoment from, std::int64_t span);

// The wall clock's day and `second` that come first at or after `from`: when an accepted reminder
// falls due, measured from the moment the clock showed as it was accepted. On the offset of
// `from`: the local clock tells the moment it first shows that time or a later one.
LocalMoment NextMomentAt(LocalMoment from, int second);

// When a reminder put off from its alert at `chosenAt` comes again: ten minutes later in real
// time, on the next day once that runs past midnight.
LocalMoment SnoozeEnd(LocalMoment chosenAt);

// Whether an armed reminder is due at this check: the instant has reached or passed its moment,
// whatever the wall clock's offset. A check that comes late still fires; a clock set back fires
// nothing early.
bool IsDue(std::int16_t armed, LocalMoment now, LocalMoment due);
