#pragma once

// The program's pictures and icons, built into the executable as Qt resources.
namespace AssetPaths {

// Window backgrounds, each with a twice-as-large "@2x" twin for dense screens; load them with
// LoadPicture() so the twin is used.
inline constexpr char MainBackground[] = ":/images/main-background.jpg";    // 500 x 320
inline constexpr char AlertBackground[] = ":/images/alert-background.jpg";  // 400 x 250
inline constexpr char AboutPicture[] = ":/images/about-credits.jpg";        // 300 x 200

// Icons with 16 and 32 pixel images in 16 colours.
inline constexpr char WristwatchIcon[] = ":/images/wristwatch.ico";
inline constexpr char AlarmClockIcon[] = ":/images/alarm-clock.ico";

// The wristwatch in full colour at the larger sizes, for task bars and switchers.
inline constexpr char ApplicationIcon48[] = ":/images/tadhkir-48.png";
inline constexpr char ApplicationIcon64[] = ":/images/tadhkir-64.png";

// The mouse pointer: 16, 32, 48 and 64 pixel images, each in 16 and in 256 colours; 32 pixels on
// screen, the larger ones for dense screens.
inline constexpr char SpiderWebPointer[] = ":/images/spider-web-pointer.ico";
// Its hot spot, the web's centre, in the 32 pixel image; other sizes scale it.
inline constexpr int SpiderWebHotSpotX = 12;
inline constexpr int SpiderWebHotSpotY = 12;

}  // namespace AssetPaths
