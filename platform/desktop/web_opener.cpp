/*
 * Starts a separate QProcess for each address and turns its end into one outcome signal. A process
 * that ran reports through finished(), one that never started through errorOccurred(), and each
 * handler schedules the process for deletion.
 */
#include "platform/desktop/web_opener.h"

#include <QProcess>

#include "platform/desktop/desktop_log.h"

WebOpener::WebOpener(QString program) : program_(std::move(program)) {}

void WebOpener::Open(const QUrl& address) {
    auto* opener = new QProcess(this);
    // The opener and the browser write to the program's own output; nothing is read from them.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(opener, &QProcess::finished, this,
            [this, opener, address](int exitCode, QProcess::ExitStatus status) {
                opener->deleteLater();
                // Both tests are needed: an exit status of 3 after a normal end is a failure, and
                // so is a crash whatever its exit code.
                const bool opened = status == QProcess::NormalExit && exitCode == 0;
                if (!opened) {
                    qCWarning(lcDesktop, "%s did not open %s: %s", qUtf8Printable(program_),
                              qUtf8Printable(address.toString()),
                              status == QProcess::NormalExit
                                  ? qUtf8Printable(QStringLiteral("exit status %1").arg(exitCode))
                                  : "it crashed");
                }
                emit outcome(address, opened);
            });
    connect(opener, &QProcess::errorOccurred, this,
            [this, opener, address](QProcess::ProcessError error) {
                // Every other error ends in finished().
                if (error == QProcess::FailedToStart) {
                    qCWarning(lcDesktop, "%s did not start: %s", qUtf8Printable(program_),
                              qUtf8Printable(opener->errorString()));
                    opener->deleteLater();
                    emit outcome(address, false);
                }
            });
    // Started after both handlers are connected, so that even an immediate failure is reported.
    // Full encoding keeps the argument to plain ASCII.
    opener->start(program_, {address.toString(QUrl::FullyEncoded)});
}
