// The one place the sound readers open their files.
#pragma once
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace engine::sdl {

struct SoundFile {
    std::string bytes;       // the start of the file, or all of it
    std::uint64_t size = 0;  // the whole file's size
};

// Reads a sound file's first `readAtMost` bytes (all of it by default); nothing when it cannot be
// opened or read. Every reader of WAV and Ogg files goes through here, so that a check on what may
// be opened (a regular file, a size limit) applies to all of them at once.
std::optional<SoundFile> ReadSoundFile(const std::string& path,
                                       std::size_t readAtMost = std::numeric_limits<std::size_t>::max());

}  // namespace engine::sdl
