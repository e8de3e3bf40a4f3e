#include "platform/session/session_manager_loss.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSocketNotifier>
#include <csignal>
#include <cstdio>

#include "platform/session/session_log.h"

// After Qt's headers: these define Bool and Status as macros.
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>
#include <sys/socket.h>

namespace {

// Qt reads the session manager's socket whenever it is readable. A broken connection stays
// readable for good while libICE reads nothing more from it, so Qt's reader would wake for ever:
// this filter puts it to sleep as it next wakes.
class DeadConnectionSleeper : public QObject {
public:
    explicit DeadConnectionSleeper(int socket) : QObject(qApp), socket_(socket) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::SockAct) {
            return false;
        }
        auto* reader = qobject_cast<QSocketNotifier*>(watched);
        if (reader == nullptr || reader->socket() != socket_) {
            return false;
        }
        reader->setEnabled(false);
        deleteLater();
        return true;
    }

private:
    qintptr socket_;
};

// libICE calls this with the connection broken, in place of its default, which exits. The
// connection itself stays with Qt, which closes it as the program ends; libICE neither reads nor
// writes on it any more.
void OnBrokenConnection(IceConn connection) {
    std::fprintf(stderr, "tadhkir: lost the session manager; running on without it\n");
    // As the program ends, Qt closes the connection and no longer reads it.
    if (qApp != nullptr && !QCoreApplication::closingDown()) {
        new DeadConnectionSleeper(IceConnectionNumber(connection));
    }
}

// An error that the session manager reports and that leaves the connection unusable breaks it
// off from this side: the next read finds it closed, as if the manager had died.
void BreakOffUnless(bool canContinue, IceConn connection) {
    qCWarning(lcSession, "the session manager reported an error%s",
              canContinue ? "" : " that leaves the connection unusable: breaking it off");
    if (!canContinue) {
        shutdown(IceConnectionNumber(connection), SHUT_RDWR);
    }
}

void OnIceError(IceConn connection, Bool /*swap*/, int /*offendingMinorOpcode*/,
                unsigned long /*offendingSequence*/, int /*errorClass*/, int severity,
                IcePointer /*values*/) {
    BreakOffUnless(severity == IceCanContinue, connection);
}

void OnSmError(SmcConn connection, Bool /*swap*/, int /*offendingMinorOpcode*/,
               unsigned long /*offendingSequence*/, int /*errorClass*/, int severity,
               SmPointer /*values*/) {
    BreakOffUnless(severity == IceCanContinue, SmcGetIceConnection(connection));
}

}  // namespace

void SurviveSessionManagerLoss() {
    IceSetIOErrorHandler(OnBrokenConnection);
    IceSetErrorHandler(OnIceError);
    SmcSetErrorHandler(OnSmError);
    // A manager that dies between two messages is met by a write: that write fails, instead of
    // the program ending on SIGPIPE.
    std::signal(SIGPIPE, SIG_IGN);
}
