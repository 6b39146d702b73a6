// Reading Ogg Vorbis files with stb_vorbis, and the quick header read that lets decoding wait.
#include "engine/platform/sdl/vorbis_decoder.h"

#include <cstring>
#include <memory>
#include <vector>

#include "engine/core/debug.h"
#include "engine/core/safe_file.h"
#include "engine/platform/sdl/file_ends.h"
#include "engine/platform/sdl/stb_vorbis_api.h"

namespace engine::sdl {

namespace {

std::uint64_t Le(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = v << 8 | p[i];
    return v;
}

constexpr std::size_t kPageHeader = 27;
// The identification page is 58 bytes; an Ogg page is at most 65,307.
constexpr std::size_t kHeadBytes = 4096;
constexpr std::size_t kTailBytes = 65536;  // "OggS", version, flags, granule, serial, sequence, crc, segments

// The length of the Ogg page at `at` (header, segment table and body), or 0 when none starts there.
std::size_t PageLength(std::string_view file, std::size_t at) {
    if (at + kPageHeader > file.size() || file.compare(at, 4, "OggS") != 0 || file[at + 4] != 0) return 0;
    const auto* p = reinterpret_cast<const unsigned char*>(file.data()) + at;
    const std::size_t segments = p[26];
    if (at + kPageHeader + segments > file.size()) return 0;
    std::size_t body = 0;
    for (std::size_t i = 0; i < segments; ++i) body += p[kPageHeader + i];
    const std::size_t length = kPageHeader + segments + body;
    return at + length <= file.size() ? length : 0;
}

// The samples of a whole file, mixed down to mono; empty when the file is not Ogg Vorbis.
std::vector<float> DecodeMono(const std::string& bytes, int& rate) {
    int error = 0;
    stb_vorbis* raw = stb_vorbis_open_memory(reinterpret_cast<const unsigned char*>(bytes.data()),
                                             static_cast<int>(bytes.size()), &error, nullptr);
    if (!raw) return {};
    std::unique_ptr<stb_vorbis, decltype(&stb_vorbis_close)> vorbis(raw, &stb_vorbis_close);
    const stb_vorbis_info info = stb_vorbis_get_info(raw);
    rate = static_cast<int>(info.sample_rate);
    const int channels = info.channels;
    if (channels <= 0 || rate <= 0) return {};
    std::vector<float> mono;
    mono.reserve(stb_vorbis_stream_length_in_samples(raw));
    std::vector<float> chunk(static_cast<std::size_t>(4096 * channels));
    for (;;) {
        const int frames = stb_vorbis_get_samples_float_interleaved(raw, channels, chunk.data(), static_cast<int>(chunk.size()));
        if (frames <= 0) break;
        for (int f = 0; f < frames; ++f) {
            float sum = 0;
            for (int c = 0; c < channels; ++c) sum += chunk[static_cast<std::size_t>(f * channels + c)];
            mono.push_back(sum / static_cast<float>(channels));
        }
    }
    return mono;
}

}  // namespace

namespace {

// The identification header on the stream's first page: channels, rate and the stream's serial.
std::optional<VorbisInfo> ReadIdentification(std::string_view file, std::uint64_t& serial) {
    // The first page holds the identification header alone: "\1vorbis", version, channels, rate.
    const std::size_t first = PageLength(file, 0);
    if (first == 0) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(file.data());
    const std::size_t packet = kPageHeader + p[26];
    if (packet + 16 > first || p[packet] != 1 || file.compare(packet + 1, 6, "vorbis") != 0) return std::nullopt;
    VorbisInfo info;
    info.channels = p[packet + 11];
    info.rate = static_cast<int>(Le(p + packet + 12, 4));
    if (info.channels <= 0 || info.rate <= 0) return std::nullopt;
    serial = Le(p + 14, 4);
    return info;
}

// Walks whole pages from `at`; the last position of the stream's pages, and where the walk stopped.
std::size_t WalkPages(std::string_view bytes, std::size_t at, std::uint64_t serial, std::uint64_t& frames) {
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    while (std::size_t length = PageLength(bytes, at)) {
        const std::uint64_t granule = Le(p + at + 6, 8);
        // A page on which no packet ends has no position (all ones).
        if (Le(p + at + 14, 4) == serial && granule != ~std::uint64_t{0}) frames = granule;
        at += length;
    }
    return at;
}

}  // namespace

std::optional<VorbisInfo> ReadVorbisInfo(std::string_view file) {
    std::uint64_t serial = 0;
    auto info = ReadIdentification(file, serial);
    if (!info) return std::nullopt;
    // The length is the granule position of the stream's last page: walk the pages to the end.
    WalkPages(file, 0, serial, info->frames);
    // A cut file keeps what its whole pages hold.
    if (info->frames == 0) return std::nullopt;
    return info;
}

std::optional<VorbisInfo> ReadVorbisInfo(std::string_view head, std::string_view tail) {
    std::uint64_t serial = 0;
    auto info = ReadIdentification(head, serial);
    if (!info) return std::nullopt;
    // The first page start in the tail from which whole pages run exactly to the file's end (a
    // capture pattern inside a packet does not).
    for (std::size_t at = tail.find("OggS"); at != std::string_view::npos; at = tail.find("OggS", at + 1)) {
        std::uint64_t frames = 0;
        if (WalkPages(tail, at, serial, frames) == tail.size() && frames != 0) {
            info->frames = frames;
            return info;
        }
    }
    return std::nullopt;
}

AudioClipPtr DecodeVorbis(const std::string& path, const std::string& name) {
    FileRead file = ReadRegularFile(path, file_limits::kSound);
    int rate = 0;
    std::vector<float> samples = file.ok() ? DecodeMono(file.bytes, rate) : std::vector<float>{};
    if (samples.empty()) {
        Debug::LogWarning("Missing or broken sound \"" + name + "\" (not an Ogg Vorbis file we can read); playing silence");
        return nullptr;
    }
    auto clip = std::make_shared<AudioClip>();
    clip->name = name;
    clip->sampleRate = rate;
    clip->samples = std::move(samples);
    return clip;
}

AudioClipPtr OpenVorbis(const std::string& path, const std::string& name) {
    auto broken = [&name] {
        Debug::LogWarning("Missing or broken sound \"" + name + "\" (not an Ogg Vorbis file we can read); playing silence");
        return nullptr;
    };
    // Its first page and its last, not the whole file: the music is mostly audio.
    std::optional<VorbisInfo> info;
    FileEnds ends = ReadFileEnds(path, file_limits::kSound, kHeadBytes, kTailBytes);
    if (ends.status == FileEnds::Status::Whole) info = ReadVorbisInfo(ends.head);
    if (ends.status == FileEnds::Status::Ends) {
        info = ReadVorbisInfo(ends.head, ends.tail);
        // A file cut or damaged near its end: its pages walked from the start, as a whole file is.
        if (!info) {
            FileRead file = ReadRegularFile(path, file_limits::kSound);
            if (file.ok()) info = ReadVorbisInfo(file.bytes);
        }
    }
    if (!info) return broken();
    return AudioClip::Lazy(name, info->rate, static_cast<std::size_t>(info->frames), [path, name] { return DecodeVorbis(path, name); });
}

}  // namespace engine::sdl
