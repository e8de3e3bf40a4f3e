#pragma once

#include <QAccessible>
#include <QFlags>
#include <QIcon>
#include <optional>
#include <span>

#include "reminder/color_value.h"

// A window's design as data: geometry in twips, texts, stored colours, fonts and flags of the
// window and of every control. Each window class keeps one `WindowDesign`; `BuildWindow` turns it
// into widgets when the window loads.

// 1/1440 inch; the designs are laid out at 96 dpi, where 15 twips make one pixel.
constexpr int kTwipsPerPixel = 15;
constexpr int TwipsToPixels(int twips) {
    return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel;
}

struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// Face, size in points and weight (400 regular, 700 bold). Every font of the designs uses the
// Arabic character set; faces the desktop lacks map to installed Arabic faces.
struct FontDesign {
    const char* face = nullptr;  // nullptr: the platform's default dialog font
    double points = 0;
    int weight = 400;
};

enum class ControlKind { Label, TextBox, CommandButton };
enum class TextAlignment { Left, Right, Center };

// Control flags; a control has none of them unless its design says so.
enum class ControlFlag : unsigned {
    Invisible = 1u << 0,
    Disabled = 1u << 1,
    MultiLine = 1u << 2,
    VerticalScrollBar = 1u << 3,
    ReadOnly = 1u << 4,
    RightToLeft = 1u << 5,
    // A label that acts as a link: it takes the focus, shows a focus mark and opens on Return or
    // Space as on a click.
    Link = 1u << 6,
};
Q_DECLARE_FLAGS(ControlFlags, ControlFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ControlFlags)

struct ControlDesign {
    const char* name;
    ControlKind kind;
    TwipsRect bounds;
    const char* text = "";  // UTF-8
    // None: transparent for labels, the desktop's default for the rest. A button with a back
    // colour has its face painted in it.
    std::optional<ColorValue> backColor{};
    std::optional<ColorValue> foreColor{};
    TextAlignment alignment = TextAlignment::Left;
    FontDesign font{};
    ControlFlags flags{};
    int tabIndex = -1;  // position in the keyboard order; -1 takes no focus
    // For screen readers. No name: the text is the name (labels, buttons), or the label whose
    // buddy the control is names it.
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    const char* buddy = nullptr;  // a label: the control it names
};

struct TimerDesign {
    const char* name;
    int intervalMs;
};

struct WindowDesign {
    const char* name;
    int clientWidth;  // twips
    int clientHeight;
    const char* title = "";
    bool rightToLeft = false;
    // Kept above the desktop's other windows while it is open.
    bool staysOnTop = false;
    // For screen readers; a window without a name is named by its title.
    QAccessible::Role accessibleRole = QAccessible::Window;
    const char* accessibleName = nullptr;
    const char* accessibleDescription = nullptr;
    std::optional<ColorValue> backColor{};
    const char* picture = nullptr;  // resource path of the background picture
    QIcon (*icon)() = nullptr;      // loads the window icon
    std::span<const ControlDesign> controls{};
    std::span<const TimerDesign> timers{};
};
