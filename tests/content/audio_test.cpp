// Checks the generated voice lines, effects and music as the app will load them: every clip
// the app plays exists, is 22050 Hz mono Ogg Vorbis, is audible, starts and ends at silence, and fits the time the screens give it (a
// letter name is followed by its object's name half a second later, the shadow and balloon
// prompts by the letter name after 4 s and 2 s); the voice lines are equally loud.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/sdl/stb_vorbis_api.h"
#include "games/suku_kata/suku_kata_words.h"

namespace {

const std::filesystem::path kAssets = ABJAD_ASSET_DIR;

struct Pcm {
  int channels = 0;
  int rate = 0;
  std::vector<int16_t> samples;
  double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

// Decodes an Ogg Vorbis file to 16-bit samples with the app's decoder; nullopt if it is not one.
std::optional<Pcm> readOgg(const std::filesystem::path& path, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot open";
    return std::nullopt;
  }
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  int channels = 0, rate = 0;
  short* pcm = nullptr;
  const int frames = stb_vorbis_decode_memory(b.data(), int(b.size()), &channels, &rate, &pcm);
  if (frames <= 0 || !pcm) {
    why = "not Ogg Vorbis";
    return std::nullopt;
  }
  Pcm w;
  w.channels = channels;
  w.rate = rate;
  w.samples.assign(pcm, pcm + size_t(frames) * size_t(channels));
  std::free(pcm);
  return w;
}

double rms(const std::vector<int16_t>& s, size_t from, size_t to) {
  if (to <= from) return 0.0;
  double sum = 0;
  for (size_t i = from; i < to; ++i) sum += double(s[i]) * s[i];
  return std::sqrt(sum / double(to - from)) / 32768.0;
}

double peak(const std::vector<int16_t>& s) {
  int m = 0;
  for (int16_t v : s) m = std::max(m, std::abs(int(v)));
  return m / 32768.0;
}

struct Clip {
  std::string path;  // below the asset folder
  double minSeconds;
  double maxSeconds;
  double maxPeak = 1.0;
};

void PrintTo(const Clip& c, std::ostream* os) { *os << c.path; }

std::vector<Clip> allClips() {
  std::vector<Clip> clips;
  for (char c = 'A'; c <= 'Z'; ++c) {
    clips.push_back({"voice/huruf_" + std::string(1, c) + ".ogg", 0.1, 0.6});
    clips.push_back({"voice/objek_" + std::string(1, c) + ".ogg", 0.2, 1.5});
  }
  clips.insert(clips.end(), {
      {"voice/menu.ogg", 1.0, 8.0},
      {"voice/pilih_permainan.ogg", 0.8, 6.0},
      {"voice/pilih_huruf.ogg", 0.8, 6.0},
      {"voice/menjodohkan.ogg", 1.0, 7.0},
      {"voice/bayangan.ogg", 1.0, 4.0},
      {"voice/balon.ogg", 0.5, 2.0},
      {"voice/menu_en.ogg", 1.0, 8.0},
      {"voice/pilih_permainan_en.ogg", 0.8, 6.0},
      {"voice/pilih_huruf_en.ogg", 0.8, 6.0},
      {"voice/menjodohkan_en.ogg", 1.0, 7.0},
      {"voice/bayangan_en.ogg", 1.0, 4.0},
      {"voice/balon_en.ogg", 0.5, 2.0},
  });
  // Praise sounds over a box that stays 1.3 s before the next question fades in.
  for (const char* p : {"pujian1", "pujian2", "pujian3", "pujian4", "pujianE1", "pujianE2",
                        "pujianE3", "pujianE4"})
    clips.push_back({std::string("voice/") + p + ".ogg", 0.2, 1.5});
  for (const char* e : {"button", "salah", "terpasang", "bintang", "korek", "letter_done",
                        "stroke_done", "stroke_left", "try_again", "locked", "bubble", "star"})
    clips.push_back({std::string("sfx/") + e + ".ogg", 0.03, 1.2});
  // The syllable game: its prompts, every syllable and vowel, each word whole and syllable by syllable.
  for (const char* prompt : {"sk_dengar", "sk_susun", "sk_mana", "sk_pintar"})
    for (const char* language : {"", "_en"}) clips.push_back({"voice/" + std::string(prompt) + language + ".ogg", 0.5, 4.0});
  for (char v : suku_kata::kVowels) clips.push_back({"voice/sk_" + std::string(1, v) + ".ogg", 0.05, 1.0});
  for (char c : suku_kata::kConsonants)
    for (char v : suku_kata::kVowels) clips.push_back({"voice/sk_" + std::string{c, v} + ".ogg", 0.1, 1.0});
  for (std::string_view w : suku_kata::kWords) {
    clips.push_back({"voice/sk_kata_" + std::string(w) + ".ogg", 0.2, 1.5});
    clips.push_back({"voice/sk_eja_" + std::string(w) + ".ogg", 0.8, 4.0});
  }
  clips.push_back({"sfx/komplit.ogg", 0.8, 2.0});
  // Quiet enough (about -12 dBFS) for the voice to be heard over it.
  clips.push_back({"music/menu.ogg", 20.0, 40.0, 0.36});
  clips.push_back({"music/game.ogg", 20.0, 40.0, 0.36});
  return clips;
}

class AudioClip : public testing::TestWithParam<Clip> {};

TEST_P(AudioClip, IsPlayableAudibleAndFitsItsTime) {
  const Clip& c = GetParam();
  std::string why;
  auto w = readOgg(kAssets / c.path, why);
  ASSERT_TRUE(w) << c.path << ": " << why;
  EXPECT_EQ(w->channels, 1);
  EXPECT_EQ(w->rate, 22050);
  EXPECT_GE(w->seconds(), c.minSeconds);
  EXPECT_LE(w->seconds(), c.maxSeconds);
  EXPECT_GT(rms(w->samples, 0, w->samples.size()), 0.01) << "practically silent";
  EXPECT_LE(peak(w->samples), c.maxPeak);
}

// A clip that starts or stops away from zero clicks, whatever the mixer does around it. The music
// is a ring: its start and end are where it loops.
TEST_P(AudioClip, StartsAndEndsAtSilence) {
  const Clip& c = GetParam();
  std::string why;
  auto w = readOgg(kAssets / c.path, why);
  ASSERT_TRUE(w) << c.path << ": " << why;
  ASSERT_FALSE(w->samples.empty());
  // The faults this catches were 0.06 to 0.36; the encoder adds noise up to about 0.02 at an onset.
  constexpr double kNearZero = 0.03;
  EXPECT_LE(std::abs(w->samples.front()) / 32768.0, kNearZero) << "first sample";
  EXPECT_LE(std::abs(w->samples.back()) / 32768.0, kNearZero) << "last sample";
}

INSTANTIATE_TEST_SUITE_P(All, AudioClip, testing::ValuesIn(allClips()),
                         [](const testing::TestParamInfo<Clip>& info) {
                           std::string name = info.param.path;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           return name;
                         });

TEST(AudioLines, EveryLineBecameAClip) {
  std::ifstream in(kAssets / "voice" / "lines.tsv");
  ASSERT_TRUE(in) << "lines.tsv is copied beside the voice clips";
  std::string line;
  int lines = 0;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream row(line);
    std::string id, language, text;
    std::getline(row, id, '\t');
    std::getline(row, language, '\t');
    std::getline(row, text);
    EXPECT_TRUE(language == "id" || language == "en") << id << ": language " << language;
    EXPECT_FALSE(text.empty()) << id;
    std::string why;
    EXPECT_TRUE(readOgg(kAssets / "voice" / (id + ".ogg"), why)) << id << ": " << why;
    EXPECT_FALSE(std::filesystem::exists(kAssets / "voice" / (id + ".wav"))) << id << ": an uncompressed copy is left";
    ++lines;
  }
  EXPECT_GT(lines, 0);
}

// The music loops forever: its end must flow into its start. A cut shows as a kink: the
// second difference across the join (how far a sample departs from the straight line through
// the two before it) exceeds what the music itself does almost everywhere. Nor may it fade
// out and back in at the join.
TEST(AudioMusic, LoopsSeamlessly) {
  for (const char* name : {"menu", "game"}) {
    SCOPED_TRACE(name);
    std::string why;
    auto w = readOgg(kAssets / "music" / (std::string(name) + ".ogg"), why);
    ASSERT_TRUE(w) << why;
    const auto& s = w->samples;
    const size_t n = s.size();
    ASSERT_GT(n, size_t(w->rate));
    auto kink = [&](size_t i) {  // at sample i, reading the clip as a ring
      return std::abs(int(s[i % n]) - 2 * int(s[(i + n - 1) % n]) + int(s[(i + n - 2) % n]));
    };
    std::vector<int> inside;
    for (size_t i = 2; i < n; ++i) inside.push_back(kink(i));
    std::nth_element(inside.begin(), inside.begin() + inside.size() * 99 / 100, inside.end());
    const int usual = inside[inside.size() * 99 / 100];
    EXPECT_LE(std::max(kink(n), kink(n + 1)), usual) << "click at the join";
    const size_t quarter = size_t(w->rate / 4);
    const double whole = rms(s, 0, n);
    EXPECT_GT(rms(s, 0, quarter), 0.3 * whole) << "fades in";
    EXPECT_GT(rms(s, n - quarter, n), 0.3 * whole) << "fades out";
  }
}

// How loud speech sounds, in dB of full scale: the mean power of the 20 ms blocks that are speech
// (above -50 dBFS and no more than 10 dB under the clip's mean block power), as the build levels it.
double speechLoudness(const std::vector<int16_t>& s, int rate) {
  const size_t n = size_t(rate / 50);
  std::vector<double> powers;
  for (size_t i = 0; i + n <= s.size(); i += n) {
    const double r = rms(s, i, i + n);
    if (r * r > 1e-5) powers.push_back(r * r);
  }
  if (powers.empty()) return -100;
  double mean = 0;
  for (double p : powers) mean += p / double(powers.size());
  double sum = 0;
  int speech = 0;
  for (double p : powers)
    if (p > mean / 10) sum += p, ++speech;
  return 10 * std::log10(sum / speech);
}

TEST(AudioLines, AreEquallyLoud) {
  double quietest = 0, loudest = -100;
  std::string quietestId, loudestId;
  for (const Clip& c : allClips()) {
    if (c.path.rfind("voice/", 0) != 0) continue;
    std::string why;
    auto w = readOgg(kAssets / c.path, why);
    ASSERT_TRUE(w) << c.path << ": " << why;
    const double db = speechLoudness(w->samples, w->rate);
    if (db < quietest) quietest = db, quietestId = c.path;
    if (db > loudest) loudest = db, loudestId = c.path;
  }
  EXPECT_LE(loudest - quietest, 3.0) << "quietest " << quietestId << " at " << quietest << " dBFS, loudest "
                                     << loudestId << " at " << loudest << " dBFS";
  EXPECT_GT(quietest, -24.0) << "heard over the music";
}

}  // namespace
