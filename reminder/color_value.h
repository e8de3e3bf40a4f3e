#pragma once

#include <cstdint>

// A colour as the window designs store it: either 0x00BBGGRR (red in the low byte) or, with the
// top bit set, 0x800000nn naming one of the desktop's system colours by its index nn.
struct ColorValue {
    std::uint32_t stored = 0;

    constexpr bool IsSystemColor() const { return (stored & 0x80000000u) != 0; }
    constexpr int SystemIndex() const { return static_cast<int>(stored & 0xFFu); }
    constexpr int Red() const { return static_cast<int>(stored & 0xFFu); }
    constexpr int Green() const { return static_cast<int>((stored >> 8) & 0xFFu); }
    constexpr int Blue() const { return static_cast<int>((stored >> 16) & 0xFFu); }

    friend constexpr bool operator==(ColorValue, ColorValue) = default;
};

// The system colour indexes that the designs use.
enum class SystemColor : int {
    Desktop = 0x01,
    InactiveBorder = 0x0B,
    HighlightText = 0x0E,
    TooltipBackground = 0x18,
};
