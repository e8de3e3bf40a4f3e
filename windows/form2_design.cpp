/*
 * Lays out the alert window as constant data: a large read-only message box above a row with the
 * time and its caption, a hidden counter and one timer. The control and timer tables feed the
 * window description at the end, which adds size, colours and picture. No blinking happens here;
 * the tables only give starting values.
 */
#include "windows/form2_design.h"

#include <array>

#include "assets/asset_loaders.h"
#include "assets/asset_paths.h"
#include "reminder/blink_cycle.h"

namespace {

// Colours keep blue in the third byte and red in the lowest, so 0x00FFC0C0 is red C0, green C0,
// blue FF. With the top bit set, the low byte picks a system colour instead.
constexpr ColorValue kLavender{0x00FFC0C0};
constexpr ColorValue kDesktop{0x80000001};
constexpr ColorValue kHighlightText{0x8000000E};

// Bounds are left, top, width and height: Text1 starts at 480 and is 2775 high, so it ends at
// 3255, just above the labels at 3360.
constexpr std::array kForm2Controls{
    ControlDesign{
        .name = "Text1",
        .kind = ControlKind::TextBox,
        .bounds = {120, 480, 5755, 2775},
        .backColor = kDesktop,
        .foreColor = BlinkColors::Cyan,
        .alignment = TextAlignment::Center,
        .font = {"Tahoma", 18, 400},
        .flags = ControlFlag::MultiLine | ControlFlag::ReadOnly | ControlFlag::RightToLeft,
        .tabIndex = 0,
        .accessibleName = "رسالة التنبيه"},
    ControlDesign{.name = "Label3",
                  .kind = ControlKind::Label,
                  .bounds = {120, 3360, 1575, 255},
                  .text = " ",
                  .foreColor = kHighlightText,
                  .alignment = TextAlignment::Right,
                  .flags = ControlFlag::RightToLeft,
                  // Its name is the time it shows.
                  .accessibleDescription = "الوقت الآن"},
    ControlDesign{.name = "Label2",
                  .kind = ControlKind::Label,
                  .bounds = {1680, 3360, 975, 255},
                  .text = "وقت الموعـد",
                  .foreColor = kHighlightText,
                  .alignment = TextAlignment::Center,
                  .flags = ControlFlag::RightToLeft,
                  .buddy = "Label3"},
    ControlDesign{.name = "l1",
                  .kind = ControlKind::Label,
                  .bounds = {3360, 3360, 1215, 255},
                  .alignment = TextAlignment::Right,
                  .flags = ControlFlag::Invisible | ControlFlag::RightToLeft,
                  .accessibleName = "عداد الوميض"},
};

// Two ticks of 300 ms make one 600 ms step of colour and beep.
constexpr std::array kForm2Timers{
    TimerDesign{"Timer1", 300},  // the running time and the blink cycle
};

}  // namespace

const WindowDesign kForm2Design{
    .name = "Form2",
    .clientWidth = 6000,
    .clientHeight = 3750,
    .title = " ",
    .rightToLeft = true,
    // The one window the user must see: not even a window given the focus later covers it.
    .staysOnTop = true,
    // Named by its title, the message its description (set at load).
    .accessibleRole = QAccessible::AlertMessage,
    .backColor = kLavender,
    .picture = AssetPaths::AlertBackground,
    .icon = LoadAlarmClockIcon,
    .controls = kForm2Controls,
    .timers = kForm2Timers,
};
