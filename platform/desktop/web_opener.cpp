#include "platform/desktop/web_opener.h"

#include <QProcess>

WebOpener::WebOpener(QString program) : program_(std::move(program)) {}

void WebOpener::Open(const QUrl& address) {
    auto* opener = new QProcess(this);
    // The opener and the browser write to the program's own output; nothing is read from them.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    connect(opener, &QProcess::finished, this,
            [this, opener, address](int exitCode, QProcess::ExitStatus status) {
                opener->deleteLater();
                emit outcome(address, status == QProcess::NormalExit && exitCode == 0);
            });
    connect(opener, &QProcess::errorOccurred, this,
            [this, opener, address](QProcess::ProcessError error) {
                // Every other error ends in finished().
                if (error == QProcess::FailedToStart) {
                    opener->deleteLater();
                    emit outcome(address, false);
                }
            });
    opener->start(program_, {address.toString(QUrl::FullyEncoded)});
}
