// Sound files into clips, and the device mixer the audio callback pulls from.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <vector>

#include "engine/core/all.h"
#include "engine/platform/sdl/audio_device.h"
#include "engine/platform/sdl/sdl_asset_loader.h"
#include "engine/platform/sdl/sdl_session.h"
#include "engine/platform/sdl/vorbis_decoder.h"
#include "engine/platform/sdl/wav_decoder.h"

namespace engine::sdl {
namespace {

namespace fs = std::filesystem;

// Low byte first, as WAV stores its numbers. Masking keeps the low 16 bits of a negative sample in
// two's complement: -16384 is 0xC000 and goes out as 00 C0.
void Put16(std::vector<char>& b, int v) {
    b.push_back(static_cast<char>(v & 0xff));
    b.push_back(static_cast<char>((v >> 8) & 0xff));
}
void Put32(std::vector<char>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>((v >> (8 * i)) & 0xff));
}

// A 16-bit PCM WAV file of interleaved frames.
fs::path WriteWav(const std::string& name, int rate, int channels, const std::vector<int>& samples) {
    // The caller removes the file that is returned. Samples are counted one by one, not per frame,
    // so a stereo frame takes two entries.
    std::vector<char> b;
    std::uint32_t data = static_cast<std::uint32_t>(samples.size() * 2);
    b.insert(b.end(), {'R', 'I', 'F', 'F'});
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data chunk's header make 36. Eight samples give 52 here, in a file of 60 bytes.
    Put32(b, 36 + data);
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    Put32(b, 16);
    Put16(b, 1);
    Put16(b, channels);
    Put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second, then bytes per frame, both of which must agree with the rate and channels
    // above: 8000 Hz stereo gives 32000 and 4.
    Put32(b, static_cast<std::uint32_t>(rate * channels * 2));
    Put16(b, channels * 2);
    Put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    Put32(b, data);
    for (int s : samples) Put16(b, s);
    // The process id keeps test processes running side by side from overwriting each other's
    // files.
    fs::path path = fs::temp_directory_path() / ("abjad_wav_" + std::to_string(getpid()) + "_" + name);
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete before its path is returned.
    std::ofstream(path, std::ios::binary).write(b.data(), static_cast<std::streamsize>(b.size()));
    return path;
}

TEST(WavDecoder, StereoShortsBecomeMonoFloatsAtTheirOwnRate) {
    // Four frames of two shorts. The third holds 16384 and -16384, which average to 0; a decoder
    // that took only one channel would give 0.5 or -0.5 there.
    fs::path path = WriteWav("stereo.wav", 8000, 2, {16384, 16384, -16384, -16384, 16384, -16384, 0, 0});
    AudioClipPtr clip = DecodeWav(path.string(), "stereo");
    // Removed before the assertions, so a failing one leaves no file behind.
    fs::remove(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name, "stereo");
    EXPECT_EQ(clip->sampleRate, 8000);
    ASSERT_EQ(clip->samples.size(), 4u);
    EXPECT_NEAR(clip->samples[0], 0.5f, 1e-3f);
    EXPECT_NEAR(clip->samples[1], -0.5f, 1e-3f);
    EXPECT_NEAR(clip->samples[2], 0.0f, 1e-3f);
    EXPECT_NEAR(clip->samples[3], 0.0f, 1e-3f);
}

TEST(WavDecoder, AMonoFileKeepsEverySampleAndNonsenseGivesNothingWithOneWarning) {
    // Samples are divided by the 16-bit full scale: 8192 / 32768 is 0.25 and -32768 is exactly -1.
    // The largest short, 32767, falls just below 1, within the tolerance.
    fs::path path = WriteWav("mono.wav", 22050, 1, {0, 8192, -32768, 32767});
    AudioClipPtr clip = DecodeWav(path.string(), "mono");
    fs::remove(path);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->sampleRate, 22050);
    ASSERT_EQ(clip->samples.size(), 4u);
    EXPECT_NEAR(clip->samples[1], 0.25f, 1e-3f);
    EXPECT_NEAR(clip->samples[2], -1.0f, 1e-3f);
    EXPECT_NEAR(clip->samples[3], 1.0f, 1e-3f);

    // Recording starts after the good file was decoded, so the one warning counted belongs to the
    // junk.
    LogRecorder log;
    fs::path junk = fs::temp_directory_path() / ("abjad_wav_" + std::to_string(getpid()) + "_junk.wav");
    std::ofstream(junk) << "RIFF and then nothing sensible";
    EXPECT_FALSE(DecodeWav(junk.string(), "junk"));
    fs::remove(junk);
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST(WavDecoder, OpeningReadsOnlyTheHeaderAndTheFirstPlayDecodesTheSameSamples) {
    fs::path path = WriteWav("lazy.wav", 8000, 2, {16384, 16384, -16384, -16384, 16384, -16384, 0, 0});
    AudioClipPtr eager = DecodeWav(path.string(), "lazy");
    AudioClipPtr lazy = OpenWav(path.string(), "lazy");
    ASSERT_TRUE(eager && lazy);
    EXPECT_TRUE(lazy->samples.empty());
    EXPECT_EQ(lazy->sampleRate, 8000);
    // The length of a clip without samples can only come from the header, and must match the one
    // from decoded samples.
    EXPECT_FLOAT_EQ(lazy->length(), eager->length());
    fs::remove(path);  // nothing is read again until the clip plays... which now finds no file
    LogRecorder log;
    lazy->EnsureDecoded();
    EXPECT_TRUE(lazy->samples.empty()) << "a file gone since the start plays silence";
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);

    // A fresh file and a fresh clip, as the first one has already failed to decode. The samples
    // are the same, so the eager clip still serves for comparison.
    path = WriteWav("lazy.wav", 8000, 2, {16384, 16384, -16384, -16384, 16384, -16384, 0, 0});
    AudioClipPtr again = OpenWav(path.string(), "lazy");
    DeviceMixer mixer;  // starting a voice decodes it
    // The mixer was never told of an open device, yet the decoding is finished when this returns,
    // which is why the file can be removed on the next line.
    mixer.StartVoice(1, again, 1.0f, false);
    fs::remove(path);
    EXPECT_EQ(again->samples, eager->samples);
    EXPECT_FLOAT_EQ(again->length(), eager->length());
}

TEST(WavDecoder, HeadersThatLieOrAreNotWavAreCaughtWhenOpened) {
    // One channel and six samples: 44 bytes of headers and 12 of data.
    fs::path good = WriteWav("header.wav", 22050, 1, {1, 2, 3, 4, 5, 6});
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    fs::remove(good);
    // Writes altered bytes to a file of their own; the caller removes it.
    auto withBytes = [&](const std::string& name, const std::string& content) {
        fs::path p = fs::temp_directory_path() / ("abjad_wav_" + std::to_string(getpid()) + "_" + name);
        std::ofstream(p, std::ios::binary) << content;
        return p;
    };
    // The data chunk claims far more than the file holds: the length is what is really there.
    std::string longer = bytes;
    // The chunk's size field follows its four-letter name. With the headers written above, the
    // name is at byte 36 and the size at byte 40.
    const std::size_t dataSize = bytes.find("data") + 4;
    for (int i = 0; i < 4; ++i) longer[dataSize + i] = '\xff';
    fs::path p = withBytes("long.wav", longer);
    AudioClipPtr clip = OpenWav(p.string(), "long");
    ASSERT_TRUE(clip);
    // Twelve bytes of data are really there, two for each sample, so six samples at 22050 Hz.
    EXPECT_FLOAT_EQ(clip->length(), 6.0f / 22050);
    fs::remove(p);

    LogRecorder log;
    // Thirty bytes end inside the format chunk: its 16-byte body starts at byte 20, so only 10
    // bytes of it are left.
    for (const std::string& junk : {std::string(""), std::string("RIFF"), bytes.substr(0, 30), std::string("RIFF\0\0\0\0WAVEjunk")}) {
        fs::path j = withBytes("junk.wav", junk);
        EXPECT_FALSE(OpenWav(j.string(), "junk"));
        fs::remove(j);
    }
    // One warning for each of the four inputs, so a refusal is neither silent nor reported twice.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), 4);
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Like the WAV helper, named by process id and left for the caller to remove.
fs::path WriteBytes(const std::string& name, const std::string& bytes) {
    fs::path path = fs::temp_directory_path() / ("abjad_ogg_" + std::to_string(getpid()) + "_" + name);
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
}

// The folder comes from a macro that the build has to define.
const fs::path kAssets = ABJAD_ASSET_DIR;

// The built voice lines and music: what the headers promise is what decoding gives.
TEST(VorbisDecoder, EveryShippedFileDecodesToTheLengthItsHeadersDeclare) {
    int files = 0;
    for (const char* folder : {"voice", "music"}) {
        std::error_code ec;
        // With an error code, a folder that is missing gives an empty range instead of an
        // exception. The count after the loops then fails, so the test can't pass by checking
        // nothing.
        for (const auto& entry : fs::directory_iterator(kAssets / folder, ec)) {
            if (entry.path().extension() != ".ogg") continue;
            SCOPED_TRACE(entry.path().string());
            AudioClipPtr lazy = OpenVorbis(entry.path().string(), entry.path().stem().string());
            ASSERT_TRUE(lazy);
            EXPECT_EQ(lazy->sampleRate, 22050);
            EXPECT_TRUE(lazy->samples.empty()) << "only the headers are read when opened";
            // Taken before decoding, to be compared with the length once the samples are there.
            const float declared = lazy->length();
            lazy->EnsureDecoded();
            ASSERT_FALSE(lazy->samples.empty());
            EXPECT_EQ(lazy->samples.size(), lazy->declaredSamples);
            EXPECT_FLOAT_EQ(lazy->length(), declared);
            // Decoding at once and decoding on demand must give identical samples, not just
            // equally many.
            AudioClipPtr eager = DecodeVorbis(entry.path().string(), "eager");
            ASSERT_TRUE(eager);
            EXPECT_EQ(eager->samples, lazy->samples);
            ++files;
        }
    }
    EXPECT_GT(files, 60) << "the build writes the voice lines and the music as Ogg Vorbis";
}

TEST(VorbisDecoder, BrokenFilesAreCaughtWhenOpenedOrPlaySilentlyWithoutCrashing) {
    // A shipped file serves as the base; each broken variant below is a copy with one part
    // changed.
    const std::string good = ReadAll(kAssets / "voice" / "huruf_A.ogg");
    ASSERT_GT(good.size(), 4000u);
    const auto info = ReadVorbisInfo(good);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->channels, 1);

    std::string noVorbis = good;
    // The replacement is as long as the original, so every later byte keeps its place and only the
    // signature in the first header is wrong.
    noVorbis.replace(noVorbis.find("vorbis"), 6, "vorbiz");
    std::string wrongVersion = good;
    // Byte 4 of an Ogg page, right after the capture pattern, is its version, and 0 is the only
    // one defined.
    wrongVersion[4] = 1;
    std::string noRate = good;
    noRate.replace(noRate.find("vorbis") + 7, 4, std::string(4, '\0'));
    struct Case {
        const char* what;
        std::string bytes;
    };
    LogRecorder log;
    // The first page is 58 bytes: 27 of fixed header, 1 for its segment table and 30 for the
    // Vorbis identification packet.
    const Case refused[] = {
        {"empty", ""},
        {"only the capture pattern", "OggS"},
        {"a WAV file", "RIFF\x24\0\0\0WAVEfmt "},
        {"the first page alone (no audio)", good.substr(0, 58)},
        {"not a Vorbis stream", noVorbis},
        {"an unknown page version", wrongVersion},
        {"a rate of zero", noRate},
    };
    for (const Case& c : refused) {
        SCOPED_TRACE(c.what);
        fs::path p = WriteBytes("refused.ogg", c.bytes);
        EXPECT_FALSE(OpenVorbis(p.string(), "broken"));
        fs::remove(p);
    }
    // Checked before the damaged files below are opened, as those may log warnings of their own.
    EXPECT_EQ(log.CountLevel(LogLevel::Warning), static_cast<int>(std::size(refused)));

    // A file cut short or damaged inside still opens by what its pages say; decoding gives what
    // can be decoded, or silence, and never more than declared.
    std::string flipped = good;
    // One byte in every 97 is inverted, from the middle on, so the headers at the start stay
    // intact and the damage falls on the audio.
    for (std::size_t i = good.size() / 2; i < good.size(); i += 97) flipped[i] = static_cast<char>(~flipped[i]);
    for (const Case& c : {Case{"cut in half", good.substr(0, good.size() / 2)}, Case{"damaged inside", flipped}}) {
        SCOPED_TRACE(c.what);
        fs::path p = WriteBytes("damaged.ogg", c.bytes);
        AudioClipPtr clip = OpenVorbis(p.string(), "damaged");
        // Refusing the file is allowed too; only a clip that did open is decoded and checked.
        if (clip) {
            clip->EnsureDecoded();
            // The bound is the frame count of the undamaged file, with 4096 samples of slack.
            EXPECT_LE(clip->samples.size(), info->frames + 4096);
        }
        fs::remove(p);
    }
}

// A long file is opened by its first page and its last; where its end is cut or followed by junk,
// its pages are walked from the start as before, so the length is the same either way.
TEST(VorbisDecoder, ALongFileOpenedByItsEndsDeclaresTheLengthOfItsWholePages) {
    const std::string music = ReadAll(kAssets / "music" / "menu.ogg");
    // The ends read below are 4096 and 65536 bytes, 69632 together, so above 70000 they can't
    // overlap and a middle part is left unread.
    ASSERT_GT(music.size(), 70000u) << "longer than the two ends read";
    struct Case {
        const char* what;
        std::string bytes;
    };
    // The last case is the hardest for a search from the end: the false pattern with zeros after
    // it reads as a page of version 0 at position 0, and taking it for the last page would lose
    // the length.
    const Case cases[] = {
        {"whole", music},
        {"cut short inside its last page", music.substr(0, music.size() - 100)},
        {"junk after its last page", music + std::string(300, 'x')},
        {"a capture pattern in the junk", music + "OggS" + std::string(40, '\0')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Given the whole content, this is the reference that opening by path has to match for
        // each variant.
        const auto walked = ReadVorbisInfo(c.bytes);
        ASSERT_TRUE(walked);
        fs::path p = WriteBytes("long.ogg", c.bytes);
        AudioClipPtr clip = OpenVorbis(p.string(), "long");
        ASSERT_TRUE(clip);
        EXPECT_EQ(clip->declaredSamples, walked->frames);
        fs::remove(p);
    }
    const auto ends = ReadVorbisInfo(std::string_view(music).substr(0, 4096), std::string_view(music).substr(music.size() - 65536));
    ASSERT_TRUE(ends);
    EXPECT_EQ(ends->frames, ReadVorbisInfo(music)->frames);
    // This tail stops at byte 66536, short of the file's end, so no length can be taken from it
    // and the result must be empty instead of a wrong count.
    EXPECT_FALSE(ReadVorbisInfo(std::string_view(music).substr(0, 4096), std::string_view(music).substr(1000, 65536)))
        << "a tail that is not the file's end";
}

TEST(SdlAssetLoader, ASoundKeyFindsItsCompressedFileAndFallsBackToTheWav) {
    fs::path folder = fs::temp_directory_path() / ("abjad_assets_" + std::to_string(getpid()));
    fs::create_directories(folder / "voice");
    fs::copy_file(kAssets / "voice" / "huruf_A.ogg", folder / "voice" / "huruf_A.ogg");
    // Written to the temporary folder first, then moved under the name that the key uses. Both
    // places are in the same temporary directory, as a rename can't cross file systems.
    fs::path wav = WriteWav("plain.wav", 8000, 1, {1, 2, 3, 4});
    fs::rename(wav, folder / "voice" / "plain.wav");
    // The renderer is null, as loading clips draws nothing; the folder is where the keys below are
    // looked up.
    TextureCache textures(nullptr, folder.string());
    SdlAssetLoader loader(textures);

    // The key ends in .wav, but the folder holds only the .ogg of that name. The clip is named by
    // the key's stem, without folder or extension.
    AudioClipPtr voice = loader.LoadClip("voice/huruf_A.wav");
    ASSERT_TRUE(voice);
    EXPECT_EQ(voice->name, "huruf_A");
    EXPECT_EQ(voice->sampleRate, 22050);
    EXPECT_GT(voice->length(), 0.1f);
    // No .ogg of this name exists, so the WAV itself is opened; its rate of 8000 tells it apart
    // from the shipped voice's 22050.
    AudioClipPtr plain = loader.LoadClip("voice/plain.wav");
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->sampleRate, 8000);
    EXPECT_FLOAT_EQ(plain->length(), 4.0f / 8000);
    fs::remove_all(folder);
}

TEST(DeviceMixer, TheCallbackMixesStartedVoicesAndFallsSilentAfterAStop) {
    auto clip = std::make_shared<AudioClip>();
    // The clip has the device's rate, so the expected values need no resampling. One second of a
    // constant outlasts the pulls below, and any change in level comes from the mixer.
    clip->sampleRate = 48000;
    clip->samples.assign(48000, 0.5f);
    DeviceMixer mixer;
    mixer.Opened(48000);
    // 1024 stereo frames, filled with -1 so that a sample the callback fails to write shows up.
    std::vector<float> buffer(2 * 1024, -1);
    auto pull = [&] {
        // Called as SDL would, with the mixer as user data and the length in bytes: 2048 floats
        // are 8192 bytes.
        DeviceMixer::Callback(&mixer, reinterpret_cast<std::uint8_t*>(buffer.data()),
                              static_cast<int>(buffer.size() * sizeof(float)));
    };
    pull();
    for (float s : buffer) ASSERT_EQ(s, 0.0f);  // nothing playing: silence, not leftovers

    mixer.StartVoice(1, clip, 1.0f, false);
    pull();
    EXPECT_LT(buffer[0], 0.1f);  // fades in rather than jumping
    // The last frame's left and right samples: the mono clip reaches both at full level once the
    // fade is over.
    EXPECT_NEAR(buffer[buffer.size() - 2], 0.5f, 1e-3f);
    EXPECT_NEAR(buffer[buffer.size() - 1], 0.5f, 1e-3f);

    mixer.StopVoice(1);
    // The first pull after the stop may still hold the fade-out; only the second has to be silent
    // throughout.
    pull();
    pull();
    for (float s : buffer) ASSERT_EQ(s, 0.0f);
}

// The device opens after the first frame has begun: what the first frame starts must not be lost.
TEST(DeviceMixer, AVoiceStartedBeforeTheDeviceOpensPlaysFromItsStartAndNoneAfterItCloses) {
    auto clip = std::make_shared<AudioClip>();
    clip->sampleRate = 48000;
    clip->samples.resize(4800);
    // Each sample tells its own position: sample 300 is 0.3. The values start again at 0 every 500
    // samples.
    for (std::size_t i = 0; i < clip->samples.size(); ++i) clip->samples[i] = 0.001f * static_cast<float>(i % 500);
    DeviceMixer mixer;
    mixer.StartVoice(1, clip, 1.0f, false);
    EXPECT_EQ(mixer.voiceCount(), 1u) << "waits for the device";
    mixer.Opened(48000);
    std::vector<float> buffer(2 * 512, -1);
    DeviceMixer::Callback(&mixer, reinterpret_cast<std::uint8_t*>(buffer.data()), static_cast<int>(buffer.size() * sizeof(float)));
    // The ramp's first steps over the clip's first samples: from the start, not from later on.
    EXPECT_EQ(buffer[0], 0.0f);
    // Frame 300 on the left must be sample 300, at 0.3. Had playback skipped one buffer of 512
    // frames, it would be sample 812, at 0.312, and fail the upper bound.
    EXPECT_GT(buffer[2 * 300], 0.29f);
    EXPECT_LT(buffer[2 * 300], 0.31f);

    mixer.Closed();
    EXPECT_EQ(mixer.voiceCount(), 0u);
    // Unlike a voice started before opening, one started after closing is dropped, so the mixer
    // has to tell "not yet open" from "closed".
    mixer.StartVoice(2, clip, 1.0f, false);
    EXPECT_EQ(mixer.voiceCount(), 0u) << "no device: nothing piles up";
}

TEST(AudioDevice, WithoutOpeningItStaysSilentButUsable) {
    SdlSession headless(false);
    AudioDevice device;
    EXPECT_FALSE(device.open());
    // Nobody asked for the device to open, so waiting must return false instead of blocking
    // forever.
    EXPECT_FALSE(device.WaitUntilOpen());
    ASSERT_TRUE(device.backend());
    auto clip = AudioClip::Silent("quiet", 0.1f);
    // Nothing is checked after these calls; the test is that game code can start and stop sounds
    // with no device.
    device.backend()->StartVoice(1, clip, 1, false);
    device.backend()->StopVoice(1);
}

TEST(AudioDevice, OpensOnAThreadOfItsOwnAndClosesCleanly) {
    // SDL's silent driver: a real device and callback thread without sound hardware.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    // Created after the driver hint, which SDL reads when its audio starts, and outside the loop,
    // so the session outlives both devices.
    SdlSession headless(false);
    // The second round shows that a device can be opened again after the first was destroyed.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        AudioDevice device;
        // Started before opening, so a voice is already waiting when the callback thread begins to
        // pull.
        device.backend()->StartVoice(1, AudioClip::Silent("quiet", 0.05f), 1, false);
        device.OpenInBackground();
        ASSERT_TRUE(device.WaitUntilOpen());
        EXPECT_TRUE(device.open());
    }
    // Hints hold for the whole process, so the silent driver is taken back for the tests that
    // follow.
    SDL_SetHint(SDL_HINT_AUDIODRIVER, nullptr);
}

}  // namespace
}  // namespace engine::sdl
