/*
 * Settles the display before the toolkit starts and, while a DisplayFailureGuard lives, handles
 * Qt's messages so that a fatal one ends the program with a single line. The message handler and
 * the guard share the warning kept in DisplayWarning().
 */
#include "platform/display_startup.h"

#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

// The toolkit's warning on the way to giving up that says which display it tried.
QString& DisplayWarning() {
    static QString warning;
    return warning;
}

void ReportDisplayFailure(QtMsgType type, const QMessageLogContext&, const QString& message) {
    // Messages that are not fatal are swallowed here; the first that mentions "display" is kept as
    // the likely reason.
    if (type != QtFatalMsg) {
        if (DisplayWarning().isEmpty() && message.contains(u"display")) {
            DisplayWarning() = message;
        }
        return;
    }
    const QString reason =
        DisplayWarning().isEmpty() ? message.section(u'\n', 0, 0) : DisplayWarning();
    std::fprintf(stderr, "tadhkir: cannot open a window: %s\n", qPrintable(reason));
    // Qt aborts once a handler returns from a fatal message, so the process must end here;
    // destructors and exit handlers do not run.
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

void PreferXWaylandOnWayland() {
    // Qt reads this variable when the application object is built, so the call must come before
    // that.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
        !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") &&
        !qEnvironmentVariableIsEmpty("DISPLAY")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

std::optional<QString> MissingDisplay() {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        return QStringLiteral(
            "no display to open windows on (neither DISPLAY nor WAYLAND_DISPLAY is set); "
            "start Tadhkir from a desktop session");
    }
    return std::nullopt;
}

DisplayFailureGuard::DisplayFailureGuard() {
    qInstallMessageHandler(ReportDisplayFailure);
}

DisplayFailureGuard::~DisplayFailureGuard() {
    // Null brings back Qt's default handler, not one installed before the guard.
    qInstallMessageHandler(nullptr);
    DisplayWarning().clear();
}
