// The screen reference check: one warning naming every field a scene left empty.
#include "core/view_check.h"

#include "engine/core/debug.h"

namespace app {

std::string MissingRefs(std::initializer_list<ViewRef> refs) {
    std::string out;
    for (const ViewRef& ref : refs) {
        if (ref.set) continue;
        if (!out.empty()) out += ", ";
        out += ref.name;
    }
    return out;
}

bool CheckView(const char* who, std::initializer_list<ViewRef> refs) {
    const std::string missing = MissingRefs(refs);
    if (missing.empty()) return true;
    engine::Debug::LogWarning(std::string(who) + ": the scene did not set " + missing + "; those parts stay still");
    return false;
}

}  // namespace app
