// Decoding WAV files into mono float clips.
#include "engine/platform/sdl/wav_decoder.h"

#include <SDL.h>

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/debug.h"

namespace engine::sdl {

AudioClipPtr DecodeWav(const std::string& path, const std::string& name) {
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV(path.c_str(), &wavFormat, &buffer, &length)) {
        Debug::LogWarning("Missing or broken sound \"" + name + "\" (" + SDL_GetError() + "); playing silence");
        return nullptr;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 1, wavFormat.freq) < 0) {
        Debug::LogWarning("Cannot convert sound \"" + name + "\" (" + SDL_GetError() + "); playing silence");
        return nullptr;
    }
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Debug::LogWarning("Cannot convert sound \"" + name + "\" (" + SDL_GetError() + "); playing silence");
        return nullptr;
    }
    int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = wavFormat.freq;
    clip->samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
    return clip;
}

}  // namespace engine::sdl
