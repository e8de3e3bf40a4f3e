#pragma once

#include <QString>
#include <optional>

// Chooses XWayland (Qt's xcb platform) on a Wayland desktop when it is there and the user has not
// chosen a platform: only there can the windows be placed where they belong.
void PreferXWaylandOnWayland();

// Why no window can be opened, when that is plain before the toolkit starts.
std::optional<QString> MissingDisplay();

// While alive, a toolkit that cannot reach its display ends the program with one line on stderr
// and exit status 1, instead of aborting.
class DisplayFailureGuard {
public:
    DisplayFailureGuard();
    ~DisplayFailureGuard();
    DisplayFailureGuard(const DisplayFailureGuard&) = delete;
    DisplayFailureGuard& operator=(const DisplayFailureGuard&) = delete;
};
