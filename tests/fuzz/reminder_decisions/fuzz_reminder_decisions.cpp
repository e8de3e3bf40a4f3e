// The reminder's decisions on any message, times and span: arming, when it falls due, the snooze,
// the due check and the alert's blink cycle, with what each promises.

#include <cstdlib>
#include <string>

#include "fuzz/support/fuzz_input.h"
#include "reminder/blink_cycle.h"
#include "reminder/reminder_engine.h"

namespace {

// Spans are checked up to a century ahead; days as far either side.
constexpr std::int64_t kCenturyDays = 36525;
constexpr int kTicksPerBlinkCycle = 10;

// A text of the time box or the message, in UTF-16 code units as the window hands it over.
std::u16string TakeText16(FuzzInput& input) {
    const std::string_view bytes = input.TakeText();
    std::u16string text;
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                      static_cast<unsigned char>(bytes[i + 1]) << 8);
    }
    return text;
}

// A second of the day, or none (the clock before its first refresh, a text that is no time).
std::optional<int> TakeSecond(FuzzInput& input) {
    const auto second = static_cast<int>(input.Take<std::uint32_t>() % (kSecondsPerDay + 1));
    return second < kSecondsPerDay ? std::optional(second) : std::nullopt;
}

// The clocks of the world run from 12 hours behind UTC to 14 ahead.
constexpr int kMostOffset = 14 * 60 * 60;

LocalMoment TakeMoment(FuzzInput& input) {
    const std::int64_t day = input.Take<std::int32_t>() % kCenturyDays;
    const auto second = static_cast<int>(input.Take<std::uint32_t>() % kSecondsPerDay);
    const auto offset =
        static_cast<int>(input.Take<std::uint32_t>() % (2 * kMostOffset + 1)) - kMostOffset;
    return {day, second, offset};
}

std::int64_t SecondsBetween(LocalMoment from, LocalMoment to) {
    return to.Instant() - from.Instant();
}

bool IsMoment(LocalMoment moment) {
    return moment.second >= 0 && moment.second < kSecondsPerDay;
}

void CheckArmingByTime(FuzzInput& input) {
    const std::u16string message = TakeText16(input);
    const std::u16string time = TakeText16(input);
    const std::u16string startTime = TakeText16(input);
    const std::optional<int> timeSecond = TakeSecond(input);
    const std::optional<int> clockSecond = TakeSecond(input);
    const LocalMoment now = TakeMoment(input);
    if (CheckArming(message, time, startTime, timeSecond, clockSecond) != ArmOutcome::Accepted) {
        return;
    }
    if (message.empty() || time == startTime || !timeSecond || !clockSecond ||
        *timeSecond < *clockSecond) {
        abort();
    }
    // Accepted, it falls due at the time named, today, and no sooner.
    const LocalMoment due = NextMomentAt({now.day, *clockSecond, now.offset}, *timeSecond);
    if (due != LocalMoment{now.day, *timeSecond, now.offset}) {
        abort();
    }
}

void CheckArmingBySpan(FuzzInput& input) {
    const std::u16string message = TakeText16(input);
    const auto span = input.Take<std::int64_t>();
    if (CheckArmingForSpan(message, span) == ArmOutcome::Accepted &&
        (message.empty() || span <= 0 || span >= kSecondsPerDay)) {
        abort();
    }
    // Any span, none or more, ends that many seconds later, on the day it reaches.
    const LocalMoment from = TakeMoment(input);
    const std::int64_t ahead = static_cast<std::int64_t>(static_cast<std::uint64_t>(span) %
                                                         (kCenturyDays * kSecondsPerDay));
    const LocalMoment end = MomentAfter(from, ahead);
    if (!IsMoment(end) || SecondsBetween(from, end) != ahead) {
        abort();
    }
    const LocalMoment snoozeEnd = SnoozeEnd(from);
    if (!IsMoment(snoozeEnd) || SecondsBetween(from, snoozeEnd) != 10 * 60) {
        abort();
    }
}

void CheckDueTime(FuzzInput& input) {
    const LocalMoment from = TakeMoment(input);
    const auto second = static_cast<int>(input.Take<std::uint32_t>() % kSecondsPerDay);
    const LocalMoment next = NextMomentAt(from, second);
    // The first moment at or after `from` with that time of day: less than a day ahead.
    if (next.second != second || next < from || SecondsBetween(from, next) >= kSecondsPerDay) {
        abort();
    }
    // Never due before its moment, and due at any check from then on, however late.
    const auto armed = input.Take<std::int16_t>();
    const LocalMoment now = TakeMoment(input);
    if (IsDue(armed, now, next) != (armed == 1 && now >= next)) {
        abort();
    }
}

void CheckBlinkCycle(FuzzInput& input) {
    // Any counter at all steps to some counter.
    BlinkStep(input.TakeText());
    // From any count of a cycle, ten ticks bring it back, every count on the way in range, a
    // colour and a beep on every second tick.
    const std::string start = std::to_string(1 + input.TakeIndex(kTicksPerBlinkCycle));
    std::string counter = start;
    int colours = 0;
    for (int tick = 0; tick < kTicksPerBlinkCycle; ++tick) {
        const BlinkAction action = BlinkStep(counter);
        const int count = std::stoi(action.counter);
        if (count < 1 || count > kTicksPerBlinkCycle || std::to_string(count) != action.counter ||
            action.beep != action.color.has_value()) {
            abort();
        }
        colours += action.color.has_value();
        counter = action.counter;
    }
    if (counter != start || colours != kTicksPerBlinkCycle / 2) {
        abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    CheckArmingByTime(input);
    CheckArmingBySpan(input);
    CheckDueTime(input);
    CheckBlinkCycle(input);
    return 0;
}
