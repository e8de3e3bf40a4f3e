#pragma once

#include <QObject>
#include <csignal>

class QSocketNotifier;

// The signals that ask the program to end from outside: a closed terminal, Ctrl+C, the service
// manager or `kill`.
enum class EndingSignal { HangUp = SIGHUP, Interrupt = SIGINT, Terminate = SIGTERM };

// The signal's name as the shell spells it: "SIGTERM".
const char* SignalName(EndingSignal signal);

// While alive, the ending signals arrive as `received` on the event loop instead of ending the
// program where it stands. A signal the program was started to ignore (nohup, a background job)
// stays ignored.
class EndingSignals : public QObject {
    Q_OBJECT

public:
    EndingSignals();
    ~EndingSignals() override;
    EndingSignals(const EndingSignals&) = delete;
    EndingSignals& operator=(const EndingSignals&) = delete;

signals:
    void received(EndingSignal signal);

private:
    void Drain();

    // The handler writes each signal's number into the pipe; the event loop reads it out.
    int pipe_[2] = {-1, -1};
    QSocketNotifier* notifier_ = nullptr;
    struct sigaction replaced_[3] = {};
};
