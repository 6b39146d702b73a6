// Fuzzes the preferences reader: any bytes parse without harm, and what is read saves and reads back whole.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/player_prefs.h"

namespace {
// Checks that preferences survive a round trip: the input is parsed, written out, parsed again and
// compared value by value. Two NaN floats count as the same here, since plain comparison would
// report a difference that the storage did not cause.
bool Same(const engine::Preferences::Value& a, const engine::Preferences::Value& b) {
    if (a.index() != b.index()) return false;
    if (auto* f = std::get_if<float>(&a)) return std::isnan(*f) ? std::isnan(std::get<float>(b)) : *f == std::get<float>(b);
    return a == b;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto first = engine::Preferences::Parse(text);
    auto again = engine::Preferences::Parse(engine::Preferences::Serialize(first.values));
    // The first parse may report damage, as the input is arbitrary, but text made by Serialize
    // must read back undamaged with as many entries. Aborting is how the fuzzer learns of a
    // failure.
    if (again.damaged() || again.values.size() != first.values.size()) std::abort();
    for (auto& [key, value] : first.values) {
        auto it = again.values.find(key);
        if (it == again.values.end() || !Same(it->second, value)) std::abort();
    }
    return 0;
}
