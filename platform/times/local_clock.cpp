#include "platform/times/local_clock.h"

#include <QDateTime>
#include <algorithm>
#include <limits>

#include "reminder/reminder_engine.h"

namespace {

const std::int64_t kEpochDay = QDate(1970, 1, 1).toJulianDay();

std::int64_t SecondsSinceEpoch(LocalMoment moment) {
    return moment.Instant() - kEpochDay * kSecondsPerDay;
}

}  // namespace

LocalMoment LocalClock::MomentAt(std::int64_t secondsSinceEpoch) const {
    const QDateTime shown = QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, zone_);
    return {shown.date().toJulianDay(), shown.time().msecsSinceStartOfDay() / 1000,
            shown.offsetFromUtc()};
}

LocalMoment LocalClock::Shown(LocalMoment moment) const {
    return MomentAt(SecondsSinceEpoch(moment));
}

// Between two changes of its offset, the clock runs with time: it shows the wall time or a later
// one from that time less the offset on. The first stretch from `from` on where that falls is
// the one.
LocalMoment LocalClock::NextShowing(LocalMoment from, int second) const {
    const LocalMoment wall = NextMomentAt(from, second);
    // Two days cross every change of offset that lies between a reading and a time named from it.
    constexpr int kMostChanges = 8;
    const std::int64_t wallSeconds = SecondsSinceEpoch({wall.day, wall.second, 0});
    std::int64_t start = SecondsSinceEpoch(from);
    for (int change = 0; change < kMostChanges; ++change) {
        const QDateTime at = QDateTime::fromSecsSinceEpoch(start, zone_);
        const std::int64_t shows = std::max(start, wallSeconds - at.offsetFromUtc());
        const QTimeZone::OffsetData next = zone_.nextTransition(at);
        const std::int64_t end = next.atUtc.isValid() ? next.atUtc.toSecsSinceEpoch()
                                                      : std::numeric_limits<std::int64_t>::max();
        if (shows < end) {
            return MomentAt(shows);
        }
        start = end;
    }
    return MomentAt(start);
}
