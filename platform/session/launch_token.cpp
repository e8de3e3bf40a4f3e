/*
 * Carries a launch token between the environment, a single handed-over text and the string-keyed
 * map that SessionPresence sends with Activate.
 */
#include "platform/session/launch_token.h"

namespace {

const QString kStartupIdKey = QStringLiteral("desktop-startup-id");
const QString kActivationTokenKey = QStringLiteral("activation-token");

}  // namespace

LaunchToken LaunchToken::FromEnvironment() {
    return {qEnvironmentVariable("DESKTOP_STARTUP_ID"),
            qEnvironmentVariable("XDG_ACTIVATION_TOKEN")};
}

LaunchToken LaunchToken::Handed(const QString& token) {
    return {token, token};
}

LaunchToken LaunchToken::FromPlatformData(const QVariantMap& platformData) {
    // A missing key gives an invalid QVariant, which reads as an empty string.
    return {platformData.value(kStartupIdKey).toString(),
            platformData.value(kActivationTokenKey).toString()};
}

QVariantMap LaunchToken::PlatformData() const {
    QVariantMap data;
    // An empty id is left out, and FromPlatformData reads its absence back as empty.
    if (!startupId.isEmpty()) {
        data.insert(kStartupIdKey, startupId);
    }
    if (!activationToken.isEmpty()) {
        data.insert(kActivationTokenKey, activationToken);
    }
    return data;
}
