// The object names of the letters and the letter and object indexes.
#include "core/object_names.h"

namespace app {

int LetterIndex(const std::string& letter) {
    if (letter.size() != 1) return -1;
    char c = letter[0];
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a';
    return -1;
}

int ObjectIndex(const std::string& name) {
    if (name.size() == 1) {
        char c = name[0];
        return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
    }
    for (std::size_t i = 0; i < kObjectNames.size(); ++i)
        if (name == kObjectNames[i]) return static_cast<int>(i);
    return -1;
}

}  // namespace app
