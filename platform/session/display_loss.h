#pragma once

#include <QString>
#include <functional>
#include <optional>

// While alive, a display that goes away under the running program (the X server or the Wayland
// compositor ends) ends it with one line on stderr that names the display and the reminder that
// goes with the program, in place of the toolkit's own warning. The toolkit still ends the
// program, with exit status 1: no window is left to show anything in.
class DisplayLossReport {
public:
    // `waitingReminder` tells the time of the reminder that waits, if one does.
    explicit DisplayLossReport(std::function<std::optional<QString>()> waitingReminder);
    ~DisplayLossReport();
    DisplayLossReport(const DisplayLossReport&) = delete;
    DisplayLossReport& operator=(const DisplayLossReport&) = delete;
};
