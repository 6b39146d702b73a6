// Reading WAV files with SDL, and the quick header read that lets decoding wait.
#include "engine/platform/sdl/wav_decoder.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"

namespace engine::sdl {

// Turns a WAV file into a mono float clip, at once or on first play. DecodeWav reads the whole
// file, has SDL parse and convert it, and copies the floats into the clip. OpenWav learns the rate
// and length from the chunk headers through ReadHeader, and leaves a callback in the clip that
// runs DecodeWav later. That callback reads the path again, so the file must still be there by
// then. Failures are logged; they give a null clip, or no samples when the late decoding fails.
AudioClipPtr DecodeWav(const std::string& path, const std::string& name) {
    // Read here, not by SDL from the path: only a regular file of a sound's size is taken.
    FileRead file = ReadRegularFile(path, file_limits::kSound);
    if (!file.ok()) {
        Debug::LogWarning("Missing or broken sound \"" + name + "\" (" + (file.why.empty() ? "no such file" : file.why) +
                          "); playing silence");
        return nullptr;
    }
    SDL_AudioSpec wavFormat;
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    // SDL reads straight from `file.bytes` without copying, so that string must stay alive and
    // unchanged until the load is done.
    SDL_RWops* rw = SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size()));
    // The 1 has SDL close `rw` itself, also when loading fails.
    if (!rw || !SDL_LoadWAV_RW(rw, 1, &wavFormat, &buffer, &length)) {
        Debug::LogWarning("Missing or broken sound \"" + name + "\" (" + SDL_GetError() + "); playing silence");
        return nullptr;
    }
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(buffer, &SDL_FreeWAV);
    SDL_AudioCVT cvt;
    // Only the sample format and the channel count change; the same rate on both sides means no
    // resampling.
    if (SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, 1, wavFormat.freq) < 0) {
        Debug::LogWarning("Cannot convert sound \"" + name + "\" (" + SDL_GetError() + "); playing silence");
        return nullptr;
    }
    // The conversion runs in place, so the buffer needs room for its largest stage: 8-bit mono
    // grows fourfold on its way to floats.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Debug::LogWarning("Cannot convert sound \"" + name + "\" (" + SDL_GetError() + "); playing silence");
        return nullptr;
    }
    // A source that is already mono float needs no conversion, and then `len_cvt` is not the
    // length to use.
    int bytes = cvt.needed ? cvt.len_cvt : static_cast<int>(length);
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = wavFormat.freq;
    clip->samples.resize(static_cast<std::size_t>(bytes) / sizeof(float));
    std::memcpy(clip->samples.data(), work.data(), clip->samples.size() * sizeof(float));
    return clip;
}

namespace {

std::uint32_t Le32(const unsigned char* p) {
    // Built byte by byte, so the host's byte order does not matter: 44 AC 00 00 gives 44100. The
    // top byte is widened first because shifting it as an int could reach the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

constexpr std::size_t kHeaderBytes = 64 * 1024;

struct WavHeader {
    int rate = 0;
    std::size_t frames = 0;
};

// Walks the RIFF chunks to "fmt " and "data"; the data size is trusted only as far as the file goes.
// The chunks before the data are looked for in the file's first kHeaderBytes.
std::optional<WavHeader> ReadHeader(const std::string& path, std::string& why) {
    FileRead file = ReadRegularFile(path, file_limits::kSound, OverLimit::Refuse, kHeaderBytes);
    if (!file.ok()) {
        why = file.why.empty() ? "no such file" : file.why;
        return std::nullopt;
    }
    // The reason for every refusal from here on; the file itself was readable.
    why = "not a WAV file we can read";
    const std::string& bytes = file.bytes;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uint64_t fileSize = file.size;
    if (bytes.size() < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return std::nullopt;
    // The zeros make a "data" chunk that comes before any "fmt " fail the checks below.
    int channels = 0, bits = 0, rate = 0, format = 0;
    std::uint64_t at = 12;
    // A chunk's 8-byte head must lie within both the file and the part read; the cap of 64 bounds
    // the walk through a file of tiny chunks.
    for (int chunks = 0; chunks < 64 && at + 8 <= fileSize && at + 8 <= bytes.size(); ++chunks) {
        const unsigned char* head = data + at;
        const std::uint64_t size = Le32(head + 4);
        if (std::memcmp(head, "fmt ", 4) == 0) {
            if (size < 16 || at + 8 + 16 > bytes.size()) return std::nullopt;
            const unsigned char* fmt = head + 8;
            format = Le16(fmt);
            channels = Le16(fmt + 2);
            rate = static_cast<int>(Le32(fmt + 4));
            bits = Le16(fmt + 14);
        } else if (std::memcmp(head, "data", 4) == 0) {
            // PCM, IEEE floats, or the extensible form of either.
            if ((format != 1 && format != 3 && format != 0xFFFE) || channels <= 0 || rate <= 0 || bits <= 0 || bits % 8)
                return std::nullopt;
            // The loop's condition keeps at + 8 within the file, so the subtraction cannot wrap.
            // With data starting at byte 44 of a 44,144-byte file, a declared 1,000,000 becomes
            // 44,100.
            const std::uint64_t bytesOfData = std::min(size, fileSize - (at + 8));
            // A frame is one sample of each channel: 44,100 bytes of 16-bit stereo are 11,025
            // frames.
            return WavHeader{rate, static_cast<std::size_t>(bytesOfData / (static_cast<std::uint64_t>(channels) * (bits / 8)))};
        }
        // Chunks are padded to an even length: one of 17 bytes at 12 puts the next at 38. The
        // 64-bit sum cannot wrap on a huge size.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

}  // namespace

AudioClipPtr OpenWav(const std::string& path, const std::string& name) {
    std::string why;
    auto header = ReadHeader(path, why);
    if (!header) {
        Debug::LogWarning("Missing or broken sound \"" + name + "\" (" + why + "); playing silence");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = header->rate;
    clip->declaredSamples = header->frames;
    // Path and name are captured by value, because the callback outlives this call.
    clip->decoder = [path, name] {
        AudioClipPtr decoded = DecodeWav(path, name);
        return decoded ? std::move(decoded->samples) : std::vector<float>{};
    };
    return clip;
}

}  // namespace engine::sdl
