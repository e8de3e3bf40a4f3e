#pragma once

#include <QString>
#include <functional>

class PlatformServices;

// Runs the windows' handlers, which catch nothing themselves: a failure escaping one ends the
// program with a message that names it.
class HandlerGuard {
public:
    explicit HandlerGuard(PlatformServices& services) : services_(services) {}

    void Run(const std::function<void()>& handler);

private:
    void EndAfterFailure(const QString& failure);

    PlatformServices& services_;
};
