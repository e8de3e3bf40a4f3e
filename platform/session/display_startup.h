#pragma once

#include <QString>
#include <optional>

// Chooses how to reach the desktop when the user has not chosen a Qt platform: X wherever DISPLAY
// is set (XWayland too, since only there can the windows be placed where they belong), and the
// Wayland display natively where it is the only one.
void ChooseDisplayPlatform();

// A display of Qt's `platform` plugin, in words: "the X display :0".
QString DisplayInWords(const QString& platform);

// Why no window can be opened, when that is plain before the toolkit starts.
std::optional<QString> MissingDisplay();

// While alive, a toolkit that cannot reach its display ends the program with one line on stderr
// that names the displays it tried, and exit status 1, instead of aborting.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};
