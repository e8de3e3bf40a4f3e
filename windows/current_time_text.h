#pragma once

#include <QString>

#include "platform/face/platform_services.h"

// The local time of day as the clock shows it now. The windows compose it of the services' own
// calls, which leaves the services an interface that does nothing itself.
inline QString CurrentTimeText(PlatformServices& services) {
    return services.ClockText(services.CurrentMoment().second);
}
