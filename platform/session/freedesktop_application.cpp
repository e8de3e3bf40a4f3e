/*
 * Answers the session bus's requests by handing a launch token to one callback. Open and
 * ActivateAction drop their other arguments and go through Activate, which takes the token from
 * the platform data.
 */
#include "platform/session/freedesktop_application.h"

#include <utility>

FreedesktopApplication::FreedesktopApplication(std::function<void(const LaunchToken&)> activate)
    : activate_(std::move(activate)) {}

void FreedesktopApplication::Activate(const QVariantMap& platformData) {
    activate_(LaunchToken::FromPlatformData(platformData));
}

void FreedesktopApplication::Open(const QStringList& /*uris*/, const QVariantMap& platformData) {
    Activate(platformData);
}

void FreedesktopApplication::ActivateAction(const QString& /*actionName*/,
                                            const QVariantList& /*parameter*/,
                                            const QVariantMap& platformData) {
    Activate(platformData);
}
