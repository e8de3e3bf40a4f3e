#pragma once

#include <QString>

// What the program takes from the desktop. Windows receive these services and never read the wall
// clock or call the desktop behind their back, so tests can hand them a double.

// The message box flags of the designs: an exclamation icon with the text right-aligned.
inline constexpr unsigned kMessageExclamation = 0x30;
inline constexpr unsigned kMessageRightAligned = 0x80000;

enum class ExitStatus { Normal = 0, Failure = 1 };

class PlatformServices {
public:
    virtual ~PlatformServices() = default;

    // The local time of day in the user's time format, with hours, minutes and seconds. The
    // format stays the same for the whole run.
    virtual QString CurrentTimeText() = 0;

    // Whether the clock can ever show `text`: it reads as a time in the clock's format and
    // writes back to the very same text.
    virtual bool IsClockText(const QString& text) = 0;

    // A message box with one OK button, modal to the whole program; returns once it is closed.
    virtual void ShowMessage(const QString& text, const QString& title, unsigned flags) = 0;

    // The desktop's default beep; returns at once.
    virtual void Beep() = 0;

    // Starts "start <web address>" through the desktop's opener for web addresses. Returns at
    // once; the window style asks for a minimised window where the platform knows of one.
    virtual void RunShellCommand(const QString& commandLine, int windowStyle) = 0;

    // Ends the program at once, closing every window and running no handler.
    virtual void EndProgram(ExitStatus status) = 0;
};
