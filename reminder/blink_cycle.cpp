/*
 * Moves the blink counter on by one step and keeps no state: the caller must hand the returned
 * text back at the next tick.
 */
#include "reminder/blink_cycle.h"

#include <array>
#include <charconv>
#include <utility>

namespace {

constexpr std::array<std::pair<double, ColorValue>, 5> kColorByCount{{
    {2.0, BlinkColors::Red},
    {4.0, BlinkColors::Blue},
    {6.0, BlinkColors::Green},
    {8.0, BlinkColors::Magenta},
    {10.0, BlinkColors::Cyan},
}};

constexpr double kWrapCount = 11.0;

// The shortest form writes 3.0 as "3", with no decimal point.
std::string ShortestDecimal(double value) {
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

}  // namespace

BlinkAction BlinkStep(std::string_view counter) {
    double count = 0.0;
    // Text that does not parse leaves count at 0, so the cycle begins at 1.
    std::from_chars(counter.data(), counter.data() + counter.size(), count);
    const double n = count + 1.0;

    if (n == kWrapCount) {
        return {"1", std::nullopt, false};
    }
    for (const auto& [tick, color] : kColorByCount) {
        if (n == tick) {
            return {ShortestDecimal(n), color, true};
        }
    }
    return {ShortestDecimal(n), std::nullopt, false};
}
