/*
 * Turns Unix signals into Qt signals through a pipe, since a signal handler may call only a few
 * functions. The handler writes the signal's number as one byte, the notifier wakes the event
 * loop, and Drain emits `received` for each byte it reads. The handler finds the pipe through a
 * global, so only one EndingSignals may live at a time.
 */
#include "platform/session/ending_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <array>
#include <cerrno>

namespace {

constexpr std::array kEndingSignals = {EndingSignal::HangUp, EndingSignal::Interrupt,
                                       EndingSignal::Terminate};

// The pipe's end that the handler writes to; a handler may touch nothing else.
volatile std::sig_atomic_t gSignalPipe = -1;

void OnEndingSignal(int number) {
    // write may change errno while the interrupted code has yet to read its own.
    const int savedErrno = errno;
    const auto byte = static_cast<unsigned char>(number);
    // A full pipe already holds signals enough to end the program.
    [[maybe_unused]] const ssize_t written = write(gSignalPipe, &byte, 1);
    errno = savedErrno;
}

}  // namespace

const char* SignalName(EndingSignal signal) {
    switch (signal) {
        case EndingSignal::HangUp:
            return "SIGHUP";
        case EndingSignal::Interrupt:
            return "SIGINT";
        case EndingSignal::Terminate:
            return "SIGTERM";
    }
    return "a signal";
}

EndingSignals::EndingSignals() {
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and Drain's loop stops
    // once the pipe is empty.
    if (pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the signals keep their default: the program ends as it always did
    }
    // Set before any handler is installed, or an early signal would be written to -1 and lost.
    gSignalPipe = pipe_[1];
    notifier_ = new QSocketNotifier(pipe_[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, &EndingSignals::Drain);

    struct sigaction action = {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        const int number = static_cast<int>(kEndingSignals[i]);
        sigaction(number, nullptr, &replaced_[i]);
        if (replaced_[i].sa_handler != SIG_IGN) {
            sigaction(number, &action, nullptr);
        }
    }
}

EndingSignals::~EndingSignals() {
    for (std::size_t i = 0; i < kEndingSignals.size(); ++i) {
        // The old actions return before the pipe closes, so the handler does not write to a closed
        // descriptor.
        sigaction(static_cast<int>(kEndingSignals[i]), &replaced_[i], nullptr);
    }
    gSignalPipe = -1;
    for (const int end : pipe_) {
        if (end >= 0) {
            close(end);
        }
    }
}

void EndingSignals::Drain() {
    unsigned char byte = 0;
    while (read(pipe_[0], &byte, 1) == 1) {
        emit received(static_cast<EndingSignal>(byte));
    }
}
