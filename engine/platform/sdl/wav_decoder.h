// WAV files as mono float clips: decoded at once, or read by their header and decoded on first play.
#pragma once
#include <string>

#include "engine/audio/audio_clip.h"

namespace engine::sdl {

// A WAV file as a mono float clip at its own sample rate; null (with a warning) when the file is
// missing or not a WAV.
AudioClipPtr DecodeWav(const std::string& path, const std::string& name);

// The same clip with only its header read: rate and length are known now, the samples are decoded
// when it first plays. Null (with a warning) when the header is missing or not a WAV of PCM or floats.
AudioClipPtr OpenWav(const std::string& path, const std::string& name);

}  // namespace engine::sdl
