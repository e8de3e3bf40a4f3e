#pragma once

#include <compare>
#include <cstdint>

// A moment on the local wall clock, to the second: the calendar day and the second of that day.
// Moments order by day, then by second, so a later date comes after whatever its time of day.
struct LocalMoment {
    std::int64_t day = 0;  // a running number of local calendar days, such as the Julian day
    int second = 0;        // 0 to 86399, since local midnight

    auto operator<=>(const LocalMoment&) const = default;
};
