#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <functional>

#include "platform/session/launch_token.h"

// The freedesktop Application interface (org.freedesktop.Application), as the program answers it
// on the session bus. Every request brings the program forward with the launcher's token from its
// platform data: it opens no files and has no actions of its own.
class FreedesktopApplication : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

public:
    explicit FreedesktopApplication(std::function<void(const LaunchToken&)> activate);

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

private:
    std::function<void(const LaunchToken&)> activate_;
};
