// Opening without blocking, then checking the type of what was opened.
#include "engine/platform/sdl/regular_file.h"

#include <unistd.h>

#include "engine/core/safe_file.h"

namespace engine::sdl {

std::FILE* OpenRegularFile(const std::string& path) {
    OpenedFile opened = OpenedFile::Open(path);
    if (!opened.ok()) return nullptr;
    std::FILE* file = ::fdopen(opened.fd(), "rb");
    if (file) opened.Release();
    return file;
}

}  // namespace engine::sdl
