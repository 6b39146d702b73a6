// Ogg Vorbis files as mono float clips: decoded at once, or read by their headers and decoded on first play.
#pragma once
#include <cstdint>
#include <optional>
#include <string_view>
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::sdl {

// What an Ogg Vorbis file says of itself without decoding: from its first page and its last.
struct VorbisInfo {
    int rate = 0;
    int channels = 0;
    std::uint64_t frames = 0;
};
std::optional<VorbisInfo> ReadVorbisInfo(std::string_view file);
// The same from a file's start and its end alone: none when the end holds no whole last page.
std::optional<VorbisInfo> ReadVorbisInfo(std::string_view head, std::string_view tail);

// An Ogg Vorbis file as a mono float clip at its own sample rate (channels averaged); null (with a
// warning) when the file is missing or not one.
AudioClipPtr DecodeVorbis(const std::string& path, const std::string& name);

// The same clip with only its headers read: rate and length are known now, the samples are decoded
// when it first plays. Null (with a warning) when the file is missing or its headers are broken.
AudioClipPtr OpenVorbis(const std::string& path, const std::string& name);

}  // namespace engine::sdl
