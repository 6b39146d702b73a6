// The children of this device, on the shared keys of the preference store.
#include "core/child_profiles.h"

#include "engine/core/player_prefs.h"
#include "engine/core/profile_keys.h"

namespace app {

namespace {
// Keeps the children's animals and names in the preference store under keys built from the child's
// number, such as "Profile2-Name". The setters refuse bad input and the getters check again, so a
// damaged stored value turns into a usable one or a blank. The animal key doubles as the mark that
// a child exists, which FreeAnimal and SetActiveChild rely on.
constexpr const char* kAnimals[kAnimalCount] = {"cat", "rabbit", "bear", "elephant", "fish", "owl", "frog", "lion"};

bool ValidChild(int child) { return child >= 0 && child < kChildCount; }
std::string AnimalKey(int child) { return "Profile" + std::to_string(child) + "-Animal"; }
std::string NameKey(int child) { return "Profile" + std::to_string(child) + "-Name"; }
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

const char* AnimalName(int animal) { return kAnimals[animal >= 0 && animal < kAnimalCount ? animal : 0]; }
std::string AnimalPicture(int animal) { return std::string("ui/animal_") + AnimalName(animal) + ".svg"; }

bool ChildExists(int child) {
    if (child == 0) return true;
    return ValidChild(child) && engine::PlayerPrefs::HasKey(AnimalKey(child));
}

int ChildAnimal(int child) {
    if (!ValidChild(child)) return 0;
    // The fallback is a valid animal because the child numbers, 0 to 3, lie below kAnimalCount.
    const int animal = engine::PlayerPrefs::GetInt(AnimalKey(child), child);
    return animal >= 0 && animal < kAnimalCount ? animal : child;
}

// For children 1 to 3 the first successful call also brings the child into being, since
// ChildExists looks for this key.
void SetChildAnimal(int child, int animal) {
    if (!ValidChild(child) || animal < 0 || animal >= kAnimalCount) return;
    engine::PlayerPrefs::SaveBatch({{AnimalKey(child), animal}});
}

int FreeAnimal(int child, int from) {
    for (int step = 0; step < kAnimalCount; ++step) {
        // The second modulo keeps a negative `from` in range: -1 gives (-1 + 8) % 8 = 7.
        const int animal = ((from + step) % kAnimalCount + kAnimalCount) % kAnimalCount;
        bool taken = false;
        for (int other = 0; other < kChildCount; ++other)
            if (other != child && ChildExists(other) && ChildAnimal(other) == animal) taken = true;
        if (!taken) return animal;
    }
    return from;
}

std::string ChildName(int child) {
    if (!ValidChild(child)) return "";
    std::string name = engine::PlayerPrefs::GetString(NameKey(child));
    return ValidChildName(name) ? name : "";
}

// An empty name passes, so SetChildName can clear one. Only letters count towards the 12. Looking
// back is enough to refuse doubled separators: in "Ana--Li" the second hyphen does not follow a
// letter.
bool ValidChildName(const std::string& name) {
    int letters = 0;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (IsLetter(c)) {
            ++letters;
            continue;
        }
        // A space or hyphen only between letters.
        if ((c != ' ' && c != '-') || i == 0 || i + 1 == name.size() || !IsLetter(name[i - 1])) return false;
    }
    return letters <= kNameLetters;
}

bool SetChildName(int child, const std::string& name) {
    if (!ValidChild(child) || !ValidChildName(name)) return false;
    engine::PlayerPrefs::SaveBatch({{NameKey(child), name}});
    return true;
}

int ActiveChild() {
    const int child = engine::PlayerPrefs::GetInt(engine::profiles::kActiveKey, 0);
    // Child 0 exists even without a key, so it can serve as the fallback.
    return ValidChild(child) ? child : 0;
}

bool SetActiveChild(int child) {
    if (!ValidChild(child) || !ChildExists(child)) return false;
    engine::PlayerPrefs::SaveBatch({{engine::profiles::kActiveKey, child}});
    return true;
}

}  // namespace app
