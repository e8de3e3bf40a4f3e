#pragma once

#include <compare>
#include <cstdint>

inline constexpr int kSecondsPerDay = 24 * 60 * 60;

// A moment as the local wall clock shows it, to the second: the calendar day, the second of that
// day, and how far the clock was ahead of UTC then, summer time included. Moments order by the
// instant they are, so that a span is real time across a change to or from summer time, and a
// later date comes after whatever its time of day.
struct LocalMoment {
    std::int64_t day = 0;  // a running number of local calendar days, such as the Julian day
    int second = 0;        // 0 to 86399, since local midnight
    int offset = 0;        // seconds the wall clock is ahead of UTC

    // The instant in seconds, counted in UTC from the start of day 0.
    constexpr std::int64_t Instant() const { return day * kSecondsPerDay + second - offset; }

    friend constexpr std::strong_ordering operator<=>(const LocalMoment& a, const LocalMoment& b) {
        return a.Instant() <=> b.Instant();
    }
    friend constexpr bool operator==(const LocalMoment& a, const LocalMoment& b) {
        return a.Instant() == b.Instant();
    }
};
