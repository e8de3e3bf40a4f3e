/*
 * Watches the toolkit's messages for one that starts with a known display-loss text and prints the
 * program's own line in its place. DisplayLossReport stores the callback and installs the handler;
 * other messages go on to the handler that was there before. The callback and the earlier handler
 * are global because a message handler carries no state, so only one report may live at a time.
 */
#include "platform/session/display_loss.h"

#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <utility>

#include "platform/session/display_startup.h"
#include "platform/session/dropped_reminder.h"

namespace {

// How the platform plugins say that their display went away, right before they exit.
const QStringList kLossWarnings = {
    QStringLiteral("The X11 connection broke"),
    QStringLiteral("The Wayland connection broke"),
    QStringLiteral("The Wayland connection experienced a fatal error"),
};

std::function<std::optional<QString>()>& WaitingReminder() {
    static std::function<std::optional<QString>()> waitingReminder;
    return waitingReminder;
}

QtMessageHandler gPassedOn = nullptr;

void ReportDisplayLoss(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    const bool lost =
        std::any_of(kLossWarnings.begin(), kLossWarnings.end(),
                    [&message](const QString& loss) { return message.startsWith(loss); });
    if (!lost) {
        gPassedOn(type, context, message);
        return;
    }
    // Said once, though more than one part of the toolkit may find the display gone.
    static bool reported = false;
    if (std::exchange(reported, true)) {
        return;
    }
    ReportUnchosenEnd(
        QStringLiteral("lost %1").arg(DisplayInWords(QGuiApplication::platformName())),
        WaitingReminder()());
}

}  // namespace

DisplayLossReport::DisplayLossReport(std::function<std::optional<QString>()> waitingReminder) {
    // Stored before the handler goes in, because the handler calls it without checking for an
    // empty function.
    WaitingReminder() = std::move(waitingReminder);
    gPassedOn = qInstallMessageHandler(ReportDisplayLoss);
}

DisplayLossReport::~DisplayLossReport() {
    // The handler goes first, so that no message finds the callback already cleared.
    qInstallMessageHandler(gPassedOn);
    WaitingReminder() = nullptr;
}
