// Reading a whole word of text as a number, strictly.
#pragma once
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

namespace engine {

// The whole text as an int, float or double (a finite one), or nothing: no leading or trailing
// characters, nothing out of the type's range.
template <typename T>
std::optional<T> WholeNumber(const std::string& text) {
    static_assert(std::is_same_v<T, int> || std::is_same_v<T, float> || std::is_same_v<T, double>);
    try {
        std::size_t used = 0;
        T v;
        if constexpr (std::is_same_v<T, int>) v = std::stoi(text, &used);
        else if constexpr (std::is_same_v<T, float>) v = std::stof(text, &used);
        else v = std::stod(text, &used);
        if (used != text.size()) return std::nullopt;
        if constexpr (!std::is_same_v<T, int>)
            if (!std::isfinite(v)) return std::nullopt;
        return v;
    } catch (...) {
        return std::nullopt;
    }
}

}  // namespace engine
