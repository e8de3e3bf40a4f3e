#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "reminder/color_value.h"

// The alert's blink cycle: a tick counter kept as decimal text that runs 1 to 10 and wraps to 1.
// Every even count gives the message its next colour and beeps, so both happen every 600 ms at a
// 300 ms tick.

struct BlinkAction {
    std::string counter;
    std::optional<ColorValue> color;
    bool beep = false;
};

BlinkAction BlinkStep(std::string_view counter);

namespace BlinkColors {
inline constexpr ColorValue Red{0x000000FF};
inline constexpr ColorValue Blue{0x00FF0000};
inline constexpr ColorValue Green{0x0000FF00};
inline constexpr ColorValue Magenta{0x00FF00FF};
// Also the message's design colour, so every alert starts and every cycle ends on cyan.
inline constexpr ColorValue Cyan{0x00FFFF00};
}  // namespace BlinkColors
