/*
 * Describes the main window as constant data: its colours, fonts, controls and timers gathered
 * into one design. Form1 hands the design to Form, whose Load passes it to BuildWindow each time
 * the window is loaded, and Form1::Bind then looks up controls and timers by the names given here.
 * A name changed on one side must therefore change on the other. Texts given here are only
 * starting values, as handlers overwrite some of them.
 */
#include "windows/form1_design.h"

#include <array>

#include "assets/asset_loaders.h"
#include "assets/asset_paths.h"

namespace {

constexpr ColorValue kWhite{0x00FFFFFF};
constexpr ColorValue kBlack{0x00000000};
constexpr ColorValue kDarkGreen{0x00004000};
// Red sits in the lowest byte, then green, then blue: 0x0000C0C0 is red 192, green 192, blue 0.
// Written in the web's order, the same digits would give a teal.
constexpr ColorValue kOlive{0x0000C0C0};
// The high bit marks a Windows system colour, whose index is in the low byte: 0x18 is 24, the
// tooltip background. It is no blue-green-red value.
constexpr ColorValue kTooltipBackground{0x80000018};
constexpr ColorValue kInactiveBorder{0x8000000B};

// Weight 700 is bold and 400 normal; only the buttons use the normal one.
constexpr FontDesign kWindowsUiBold{"Windows UI", 8.25, 700};
constexpr FontDesign kSimplifiedArabicBold{"Simplified Arabic", 12, 700};
constexpr FontDesign kTahomaBold{"Tahoma", 12, 700};
constexpr FontDesign kTahoma{"Tahoma", 8.25, 400};

// Bounds are left, top, width and height. Array order is not tab order: tabIndex puts the message
// box, Text2, first and the time box, Text1, second. A buddy may be listed further down, as Label1
// is for Label5. Form_Load replaces Text1's blank with the current time, while Label1 keeps its
// placeholder until Timer1 first fires. Text3 is invisible and starts at 8040, beyond the client
// width of 7500, yet must stay: StartWaiting takes the alert's title from its text.
constexpr std::array kForm1Controls{
    ControlDesign{.name = "Label5",
                  .kind = ControlKind::Label,
                  .bounds = {3600, 840, 1695, 255},
                  .text = "الوقت الآن هو",
                  .foreColor = kWhite,
                  .alignment = TextAlignment::Center,
                  .font = kWindowsUiBold,
                  .flags = ControlFlag::Disabled,
                  .buddy = "Label1"},
    ControlDesign{.name = "Label1",
                  .kind = ControlKind::Label,
                  .bounds = {2160, 840, 1455, 255},
                  .text = "Label1",
                  .foreColor = kWhite,
                  .alignment = TextAlignment::Center,
                  .font = kWindowsUiBold,
                  .flags = ControlFlag::Disabled,
                  // Its name is the time it shows.
                  .accessibleDescription = "الساعة"},
    ControlDesign{.name = "Label2",
                  .kind = ControlKind::Label,
                  .bounds = {2400, 1200, 2775, 375},
                  .text = "أدخل الوقت المطلوب ",
                  .foreColor = kWhite,
                  .alignment = TextAlignment::Center,
                  .font = kWindowsUiBold,
                  .buddy = "Text1"},
    ControlDesign{.name = "Text1",
                  .kind = ControlKind::TextBox,
                  .bounds = {2520, 1560, 2412, 372},
                  .text = " ",
                  .backColor = kTooltipBackground,
                  .foreColor = kBlack,
                  .alignment = TextAlignment::Right,
                  .font = kWindowsUiBold,
                  .tabIndex = 1,
                  .accessibleName = "الوقت المطلوب"},
    ControlDesign{.name = "Label3",
                  .kind = ControlKind::Label,
                  .bounds = {2280, 2160, 2895, 375},
                  .text = "أكتب رسالتك المراد عرضها للتنبيه",
                  .foreColor = kWhite,
                  .alignment = TextAlignment::Center,
                  .font = kSimplifiedArabicBold,
                  .buddy = "Text2"},
    ControlDesign{.name = "Text2",
                  .kind = ControlKind::TextBox,
                  .bounds = {840, 2520, 5775, 705},
                  .backColor = kTooltipBackground,
                  .foreColor = kDarkGreen,
                  .alignment = TextAlignment::Right,
                  .font = kTahomaBold,
                  .flags = ControlFlag::MultiLine | ControlFlag::VerticalScrollBar,
                  .tabIndex = 0,
                  .accessibleName = "رسالة التنبيه"},
    ControlDesign{.name = "Command2",
                  .kind = ControlKind::CommandButton,
                  .bounds = {360, 4320, 735, 250},
                  .text = "خــــروج",
                  .backColor = kInactiveBorder,
                  .font = kTahoma,
                  .tabIndex = 4},
    ControlDesign{.name = "Command1",
                  .kind = ControlKind::CommandButton,
                  .bounds = {1200, 4320, 1215, 250},
                  .text = "تشغيل المؤقت",
                  .backColor = kInactiveBorder,
                  .font = kTahoma,
                  .tabIndex = 3},
    ControlDesign{.name = "Command3",
                  .kind = ControlKind::CommandButton,
                  .bounds = {2520, 4320, 855, 250},
                  .text = "حول",
                  .font = kTahoma,
                  .flags = ControlFlag::RightToLeft,
                  .tabIndex = 10},
    ControlDesign{.name = "Label4",
                  .kind = ControlKind::Label,
                  .bounds = {8040, 3840, 1335, 375},
                  .text = "عنوان الموعـد",
                  .backColor = kOlive,
                  .font = kSimplifiedArabicBold,
                  .flags = ControlFlag::Invisible,
                  .buddy = "Text3"},
    ControlDesign{.name = "Text3",
                  .kind = ControlKind::TextBox,
                  .bounds = {8040, 3960, 3012, 372},
                  .text = "إنتبــه   ...  حـان الآن موعــد",
                  .alignment = TextAlignment::Center,
                  .font = kSimplifiedArabicBold,
                  .flags = ControlFlag::Invisible,
                  .tabIndex = 2,
                  .accessibleName = "عنوان الموعد"},
};

// The two do not depend on each other's order: the due check reads the current moment itself, not
// the label. Both must run on while the window is hidden, since a waiting reminder hides it.
constexpr std::array kForm1Timers{
    TimerDesign{"Timer1", 100},  // the clock
    TimerDesign{"Timer2", 100},  // the due check
};

}  // namespace

// Form keeps a reference to this object, so it needs static lifetime. Sizes are in twips, 15 to a
// pixel at 96 dpi: 7500 by 4815 is 500 by 321 pixels.
const WindowDesign kForm1Design{
    .name = "Form1",
    .clientWidth = 7500,
    .clientHeight = 4815,
    .rightToLeft = true,
    .backColor = kOlive,
    .picture = AssetPaths::MainBackground,
    .icon = LoadWristwatchIcon,
    .controls = kForm1Controls,
    .timers = kForm1Timers,
};
