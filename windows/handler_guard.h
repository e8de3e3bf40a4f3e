#pragma once

#include <QString>
#include <functional>
#include <vector>

class PlatformServices;

// Runs the windows' handlers, which catch nothing themselves: a failure escaping one ends the
// program with a message that names it.
class HandlerGuard {
public:
    explicit HandlerGuard(PlatformServices& services) : services_(services) {}

    // Runs `handler`, inside another handler or on its own.
    void Run(const std::function<void()>& handler);

    // Runs `then` as soon as no handler runs: at once outside them, else once the outermost has
    // run to its end. Dropped when a handler fails, as the program ends.
    void WhenHandlersReturn(std::function<void()> then);

private:
    void EndAfterFailure(const QString& failure);

    PlatformServices& services_;
    // Handlers running now, one inside another.
    int running_ = 0;
    std::vector<std::function<void()>> whenHandlersReturn_;
};
