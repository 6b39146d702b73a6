// Reading sound files for the WAV and Ogg readers.
#include "engine/platform/sdl/sound_file.h"

#include <algorithm>
#include <fstream>

namespace engine::sdl {

// Opens the file at its end so that the position gives the full size, then rewinds and reads the
// start into a string.
std::optional<SoundFile> ReadSoundFile(const std::string& path, std::size_t readAtMost) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    const std::streamoff end = in.tellg();
    if (end < 0) return std::nullopt;
    SoundFile file;
    file.size = static_cast<std::uint64_t>(end);
    in.seekg(0);
    // A 1000-byte file asked for 44 gives 44 bytes, while size stays 1000.
    file.bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(file.size, readAtMost)));
    if (!in.read(file.bytes.data(), static_cast<std::streamsize>(file.bytes.size()))) return std::nullopt;
    return file;
}

}  // namespace engine::sdl
