#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

// A fuzzer's bytes read front to back as the values a target needs: numbers in the machine's
// byte order (zero once the bytes run out), texts of a length given by the byte before them.
// The seed corpora are written in this layout.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size)
        : rest_(reinterpret_cast<const char*>(data), size) {}

    template <typename Number>
    requires std::is_integral_v<Number> Number Take() {
        Number value{};
        const std::size_t taken = std::min(sizeof value, rest_.size());
        std::memcpy(&value, rest_.data(), taken);
        rest_.remove_prefix(taken);
        return value;
    }

    // A number of 0 to `count` - 1.
    std::size_t TakeIndex(std::size_t count) { return Take<std::uint32_t>() % count; }

    std::string_view TakeText() { return TakeBytes(Take<std::uint8_t>()); }

    std::string_view TakeRest() { return TakeBytes(rest_.size()); }

    bool Empty() const { return rest_.empty(); }

private:
    std::string_view TakeBytes(std::size_t count) {
        const std::string_view taken = rest_.substr(0, count);
        rest_.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest_;
};
