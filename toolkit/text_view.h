#pragma once

#include <QString>
#include <string_view>

// A view of a QString's UTF-16 code units, for the reminder decisions. It lives as long as the
// string it views.
inline std::u16string_view TextView(const QString& text) {
    return {reinterpret_cast<const char16_t*>(text.utf16()), static_cast<std::size_t>(text.size())};
}
