#pragma once

#include <QString>
#include <QUrl>
#include <optional>

// The web address of a command line "start <address>", when the address is an http or https
// address with a host and nothing else; anything else is not opened.
std::optional<QUrl> WebAddressOfStartCommand(const QString& commandLine);
