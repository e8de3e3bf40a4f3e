/*
 * Picks the Qt platform from the environment and puts a failure to open a display into one line.
 * ChooseDisplayPlatform has to run before DisplayFailureGuard is built, because the guard reads
 * QT_QPA_PLATFORM once, in its constructor. While the guard lives, its handler gathers warnings in
 * Report() and ends the program on the toolkit's fatal message.
 */
#include "platform/session/display_startup.h"

#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// What the toolkit is about to try, in words: "the X display :0 or the Wayland display wayland-0".
QString DisplaysTried() {
    QStringList tried;
    for (const QString& platform :
         qEnvironmentVariable("QT_QPA_PLATFORM").split(u';', Qt::SkipEmptyParts)) {
        // A platform may carry arguments after a colon: "xcb:a=1" is cut to "xcb", the name that
        // DisplayInWords compares.
        tried << DisplayInWords(platform.section(u':', 0, 0));
    }
    return tried.join(QStringLiteral(" or "));
}

// The toolkit's warnings on the way to giving up: those that say why a display failed, else
// those about a platform plugin (one missing, say).
struct FailureReport {
    QString tried;
    QStringList displayReasons;
    QStringList pluginReasons;
};

FailureReport& Report() {
    static FailureReport report;
    return report;
}

void ReportDisplayFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    FailureReport& report = Report();
    const QString firstLine = message.section(u'\n', 0, 0);
    if (type != QtFatalMsg) {
        // Tested first, so a warning that mentions both counts as a display reason. Messages that
        // are not fatal are not printed while the guard lives.
        if (message.contains(u"display")) {
            report.displayReasons << firstLine;
        } else if (message.contains(u"platform plugin")) {
            report.pluginReasons << firstLine;
        }
        return;
    }
    const QStringList& reasons =
        !report.displayReasons.isEmpty() ? report.displayReasons : report.pluginReasons;
    const QString why = reasons.isEmpty() ? firstLine : reasons.join(u"; ");
    std::fprintf(stderr, "tadhkir: cannot open a window on %s: %s\n", qPrintable(report.tried),
                 qPrintable(why));
    // Returning would let Qt abort after its fatal message. _Exit runs no destructors and no exit
    // handlers.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

QString DisplayInWords(const QString& platform) {
    if (platform == u"xcb") {
        return QStringLiteral("the X display %1")
            .arg(qEnvironmentVariable("DISPLAY", QStringLiteral("(DISPLAY unset)")));
    }
    if (platform == u"wayland") {
        return QStringLiteral("the Wayland display %1")
            .arg(qEnvironmentVariable("WAYLAND_DISPLAY", QStringLiteral("wayland-0")));
    }
    return QStringLiteral("Qt's %1 platform").arg(platform);
}

void ChooseDisplayPlatform() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        return;
    }
    const bool x = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    // Qt tries the platforms in the order listed, so Wayland is used here only if X fails.
    if (x && wayland) {
        qputenv("QT_QPA_PLATFORM", "xcb;wayland");
    } else if (x) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (wayland) {
        qputenv("QT_QPA_PLATFORM", "wayland");
    }
}

std::optional<QString> MissingDisplay() {
    // A platform the user chose may need no display at all, such as "offscreen", so it is left to
    // the toolkit.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return QStringLiteral(
            "no display to open windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "start Tadhkir from a desktop session");
    }
    return std::nullopt;
}

DisplayFailureGuard::DisplayFailureGuard() {
    Report().tried = DisplaysTried();
    qInstallMessageHandler(ReportDisplayFailure);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    // Goes back to Qt's default handler, not to an earlier one, so another handler has to be
    // installed after the guard is gone.
    qInstallMessageHandler(nullptr);
    Report() = {};
}
