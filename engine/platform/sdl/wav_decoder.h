// DecodeWav: a WAV file as a mono float clip at its own sample rate.
#pragma once
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::sdl {

// A WAV file as a mono float clip at its own sample rate; null (with a warning) when the file is
// missing or not a WAV.
AudioClipPtr DecodeWav(const std::string& path, const std::string& name);

}  // namespace engine::sdl
