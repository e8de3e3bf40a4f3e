/*
 * Starts the program and either shows its main window or hands this start to an instance already
 * running. The launch token and the display checks come before QApplication, and a missing display
 * ends the start with status 1. Afterwards the window host is the hub: second starts, ending
 * signals and the first show all reach Form1 through its RunHandler.
 */
#include <QApplication>
#include <cstdio>
#include <optional>

#include "platform/desktop/desktop_services.h"
#include "platform/desktop/qt_translation.h"
#include "platform/session/application_id.h"
#include "platform/session/display_loss.h"
#include "platform/session/display_startup.h"
#include "platform/session/ending_signals.h"
#include "platform/session/launch_token.h"
#include "platform/session/session_manager_loss.h"
#include "platform/session/session_presence.h"
#include "windows/form1.h"
#include "windows/window_host.h"

int main(int argc, char* argv[]) {
    // Before the display connection takes it from the environment.
    const LaunchToken launch = LaunchToken::FromEnvironment();
    ChooseDisplayPlatform();
    if (const auto missing = MissingDisplay()) {
        std::fprintf(stderr, "tadhkir: %s\n", qPrintable(*missing));
        return 1;
    }
    // Optional, so that the guard can be ended by hand: it spans only the construction of
    // QApplication.
    std::optional<DisplayFailureGuard> displayGuard(std::in_place);
    QApplication app(argc, argv);
    displayGuard.reset();
    SurviveSessionManagerLoss();

    QApplication::setApplicationName(QStringLiteral("tadhkir"));
    QGuiApplication::setDesktopFileName(QLatin1String(kApplicationId));
    InstallArabicQtTranslation(app);

    DesktopServices services;
    // The callbacks below hold the host by reference, so it must be declared before the objects
    // that keep them and outlive them.
    WindowHost host(services);
    // One program per session: a second start brings the first forward and ends.
    SessionPresence presence([&host](const LaunchToken& secondLaunch) {
        host.RunHandler(
            [&host, &secondLaunch] { host.Instance<Form1>().BringForward(secondLaunch); });
    });
    if (presence.TakeName() == SessionPresence::Claim::HeldElsewhere) {
        // Status 0 only if the holder answers; otherwise this start carries on without the name.
        if (presence.ActivateHolder(launch)) {
            return 0;
        }
        std::fprintf(stderr,
                     "tadhkir: the Tadhkir already running does not answer; starting anew\n");
    }
    // Ended from outside, the program says what goes with it, and ends as its exit does.
    const DisplayLossReport displayLoss([&host] { return host.Instance<Form1>().WaitingTime(); });
    EndingSignals endingSignals;
    QObject::connect(&endingSignals, &EndingSignals::received, &app, [&host](EndingSignal signal) {
        host.RunHandler([&host, signal] { host.Instance<Form1>().Program_Signal(signal); });
    });
    // Comes after the name is settled, so a start handed to the holder never shows a window.
    host.RunHandler([&host] { host.Show<Form1>(); });
    return QApplication::exec();
}
