// Checks the generated voice lines, effects and music as the app will load them: every clip
// the app plays exists, is 22050 Hz mono 16-bit PCM, is audible, and fits the time the screens
// give it (a letter name is followed by its object's name half a second later, the shadow and
// balloon prompts by the letter name after 4 s and 2 s).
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

namespace {

const std::filesystem::path kAssets = ABJAD_ASSET_DIR;

struct Wav {
  int format = 0;
  int channels = 0;
  int rate = 0;
  int bits = 0;
  std::vector<int16_t> samples;
  double seconds() const { return rate > 0 ? double(samples.size()) / rate : 0.0; }
};

uint32_t le32(const unsigned char* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t le16(const unsigned char* p) { return uint16_t(p[0] | p[1] << 8); }

// Reads a RIFF/WAVE file with a 16-bit PCM data chunk; nullopt if it is not one.
std::optional<Wav> readWav(const std::filesystem::path& path, std::string& why) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    why = "cannot open";
    return std::nullopt;
  }
  std::vector<unsigned char> b((std::istreambuf_iterator<char>(in)), {});
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
    why = "not RIFF/WAVE";
    return std::nullopt;
  }
  Wav w;
  bool haveFmt = false, haveData = false;
  size_t pos = 12;
  while (pos + 8 <= b.size()) {
    std::string id(b.begin() + pos, b.begin() + pos + 4);
    size_t size = le32(&b[pos + 4]);
    size_t body = pos + 8;
    if (body + size > b.size()) {
      why = "chunk '" + id + "' runs past the end of the file";
      return std::nullopt;
    }
    if (id == "fmt " && size >= 16) {
      w.format = le16(&b[body]);
      w.channels = le16(&b[body + 2]);
      w.rate = int(le32(&b[body + 4]));
      w.bits = le16(&b[body + 14]);
      haveFmt = true;
    } else if (id == "data") {
      if (!haveFmt || w.bits != 16) {
        why = "data before fmt, or not 16-bit";
        return std::nullopt;
      }
      w.samples.resize(size / 2);
      for (size_t i = 0; i < w.samples.size(); ++i) w.samples[i] = int16_t(le16(&b[body + 2 * i]));
      haveData = true;
    }
    pos = body + size + (size & 1);  // chunks are padded to even sizes
  }
  if (!haveFmt || !haveData) {
    why = "missing fmt or data chunk";
    return std::nullopt;
  }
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
    clips.push_back({"voice/huruf_" + std::string(1, c) + ".wav", 0.1, 0.6});
    clips.push_back({"voice/objek_" + std::string(1, c) + ".wav", 0.2, 1.5});
  }
  clips.insert(clips.end(), {
      {"voice/menu.wav", 1.0, 8.0},
      {"voice/pilih_permainan.wav", 0.8, 6.0},
      {"voice/pilih_huruf.wav", 0.8, 6.0},
      {"voice/menjodohkan.wav", 1.0, 7.0},
      {"voice/bayangan.wav", 1.0, 4.0},
      {"voice/balon.wav", 0.5, 2.0},
  });
  // Praise sounds over a box that stays 1.3 s before the next question fades in.
  for (const char* p : {"pujian1", "pujian2", "pujian3", "pujian4", "pujianE1", "pujianE2",
                        "pujianE3", "pujianE4"})
    clips.push_back({std::string("voice/") + p + ".wav", 0.2, 1.5});
  for (const char* e : {"button", "salah", "terpasang", "bintang", "korek", "letter_done",
                        "stroke_done", "stroke_left", "locked", "bubble", "star"})
    clips.push_back({std::string("sfx/") + e + ".wav", 0.03, 1.2});
  clips.push_back({"sfx/komplit.wav", 0.8, 2.0});
  // Quiet enough (about -12 dBFS) for the voice to be heard over it.
  clips.push_back({"music/menu.wav", 20.0, 40.0, 0.36});
  clips.push_back({"music/game.wav", 20.0, 40.0, 0.36});
  return clips;
}

class AudioClip : public testing::TestWithParam<Clip> {};

TEST_P(AudioClip, IsPlayableAudibleAndFitsItsTime) {
  const Clip& c = GetParam();
  std::string why;
  auto w = readWav(kAssets / c.path, why);
  ASSERT_TRUE(w) << c.path << ": " << why;
  EXPECT_EQ(w->format, 1) << "PCM";
  EXPECT_EQ(w->channels, 1);
  EXPECT_EQ(w->rate, 22050);
  EXPECT_EQ(w->bits, 16);
  EXPECT_GE(w->seconds(), c.minSeconds);
  EXPECT_LE(w->seconds(), c.maxSeconds);
  EXPECT_GT(rms(w->samples, 0, w->samples.size()), 0.01) << "practically silent";
  EXPECT_LE(peak(w->samples), c.maxPeak);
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
    EXPECT_TRUE(readWav(kAssets / "voice" / (id + ".wav"), why)) << id << ": " << why;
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
    auto w = readWav(kAssets / "music" / (std::string(name) + ".wav"), why);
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

}  // namespace
