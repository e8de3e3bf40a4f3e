#pragma once

#include <string>

// The strings one reminder hands from the main window to the alert window.
struct Module1 {
    std::u16string AlertMessage;
    std::u16string AlertTitle;
    // When the reminder falls due, as the main window's time box shows it.
    std::u16string AlertDueTime;
};
