#pragma once

#include <QTimeZone>
#include <cstdint>
#include <utility>

#include "reminder/local_moment.h"

// The wall clock of a time zone, summer time and all: which moment an instant is on it, and when
// it first shows a time.
class LocalClock {
public:
    explicit LocalClock(QTimeZone zone) : zone_(std::move(zone)) {}

    // The moment `secondsSinceEpoch` (UTC) is on this clock.
    LocalMoment MomentAt(std::int64_t secondsSinceEpoch) const;
    // `moment` as this clock shows it: the same instant, with this clock's day, time and offset.
    LocalMoment Shown(LocalMoment moment) const;
    // When a time of day `second` read at `from` falls due (`NextMomentAt`): the first moment from
    // `from` on at which this clock shows that day and time or a later one. On the night the
    // clocks go forward, 02:30 is 03:00; on the night they go back, the first 02:30 still ahead.
    LocalMoment NextShowing(LocalMoment from, int second) const;

private:
    QTimeZone zone_;
};
