#pragma once

#include <QString>

#include "platform/face/platform_services.h"

// A question that stays until answered. The windows compose it of the services' own call, which
// leaves the services an interface that does nothing itself.
inline Answer Ask(PlatformServices& services, const QString& text, const QString& title,
                  unsigned flags, const QString& decline, const QString& proceed) {
    return *services.AskWhile([] { return true; }, text, title, flags, decline, proceed);
}
