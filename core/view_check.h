// The one check of a screen's references: which of the fields its scene builder should have set are empty.
#pragma once
#include <initializer_list>
#include <string>

namespace app {

// A field of a controller, by name, and whether the scene set it.
struct ViewRef {
    template <typename R>
    ViewRef(const char* fieldName, const R& ref) : name(fieldName), set(static_cast<bool>(ref)) {}
    const char* name;
    bool set;
};

// The names of the references that are not set, joined by ", "; empty when all are.
std::string MissingRefs(std::initializer_list<ViewRef> refs);

// Called once from a controller's Start: one warning that names every reference not set ("Who: the
// scene did not set A, B; those parts stay still"). True when all are set. The controller's uses
// then skip an empty reference without a word.
bool CheckView(const char* who, std::initializer_list<ViewRef> refs);

}  // namespace app
