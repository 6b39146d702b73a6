// The children of this device: which exist, their animal pictures and first names, the active one.
#pragma once
#include <string>

namespace app {

inline constexpr int kChildCount = 4;
inline constexpr int kAnimalCount = 8;
inline constexpr int kNameLetters = 12;

// The animal pictures, by number: "ui/animal_<name>.svg".
const char* AnimalName(int animal);
std::string AnimalPicture(int animal);

// The first child always exists; the others once a parent gave them an animal ("Profile1-Animal" ..).
bool ChildExists(int child);
// A child's animal, 0-7; a child without one gets its own number's animal.
int ChildAnimal(int child);
void SetChildAnimal(int child, int animal);
// The first animal from `from` on (round the eight) that no other existing child has, so each child
// keeps a picture of its own; `from` itself when all are taken.
int FreeAnimal(int child, int from);
// The first name a parent typed, or empty.
std::string ChildName(int child);
// Keeps at most 12 letters (and spaces or hyphens between them); false, and nothing saved, for anything else.
bool SetChildName(int child, const std::string& name);
bool ValidChildName(const std::string& name);

int ActiveChild();
// Makes `child` the active one (it must exist); false and no change otherwise.
bool SetActiveChild(int child);

}  // namespace app
