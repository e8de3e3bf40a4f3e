/*
 * Takes the text after "start " and returns it as a URL only if it passes a check of its
 * characters and then one of its parts.
 */
#include "platform/desktop/web_address.h"

#include <algorithm>

namespace {

const QString kStartWord = QStringLiteral("start ");

}  // namespace

std::optional<QUrl> WebAddressOfStartCommand(const QString& commandLine) {
    if (!commandLine.startsWith(kStartWord)) {
        return std::nullopt;
    }
    const QString address = commandLine.mid(kStartWord.size());
    // Tested on the raw text, before it is parsed: a second space after "start" is enough to
    // refuse the command.
    const bool hasBlankOrControl = std::ranges::any_of(
        address, [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; });
    if (address.isEmpty() || hasBlankOrControl) {
        return std::nullopt;
    }
    const QUrl url(address, QUrl::StrictMode);
    // QUrl lowers the scheme's case, so HTTPS matches too.
    const bool isWeb = url.scheme() == u"http" || url.scheme() == u"https";
    if (!url.isValid() || !isWeb || url.host().isEmpty()) {
        return std::nullopt;
    }
    return url;
}
