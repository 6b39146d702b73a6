// One copy per template name, skipping names already present.
#include "matching/singleton_manager2.h"

#include <set>
#include <string>

#include "engine/core/game_object.h"

// Instantiates each configured template unless its name was already made in this pass or is found
// in the scene.
void SingletonManager2::InitManagers() {
    if (values.empty()) return;
    std::set<std::string> made;
    for (const engine::Template& t : values) {
        if (!t || made.count(t.name) || engine::GameObject::Find(t.name)) continue;
        auto& copy = engine::Instantiate(t, engine::Vector3{}, engine::Vector3{});
        // Find searches by the template's name, so the copy must carry exactly that name to be
        // recognised later.
        copy.name = t.name;
        made.insert(t.name);
    }
}
