// Every picture the app loads must exist in the asset folder and stay inside
// what the SVG loader (nanosvg, via SDL2_image) can draw. Anything outside
// that subset is silently dropped or painted black at run time, so it is
// caught here instead.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "games/suku_kata/suku_kata_words.h"

namespace {

// Reads SVG text into a flat list of elements and attributes, turns that into a list of problem
// sentences, and expects the list to be empty for the app's pictures. parseSvg records broken
// syntax, and pictureProblems adds to it sizes, unsupported names and dangling gradient
// references. One parameterized suite runs this over the files named by allPictures, with the size
// each must have. A second suite feeds in small broken snippets and looks for a phrase in the
// reported problems, so the wording of a problem is tied to kBadCases. A last test holds the
// checker to accepting a valid drawing.
struct Element {
  std::string name;
  std::map<std::string, std::string> attrs;
};

// Small XML-ish reader: enough for our own hand-written files, not for SVG at large.
struct Document {
  std::vector<Element> elements;  // in document order, root first
  std::vector<std::string> problems;
};

// Walks from one '<' to the next and keeps a stack of open element names to check nesting. Text
// between tags is ignored. Syntax errors go into problems instead of stopping the caller, so a
// partly read document still comes back.
Document parseSvg(const std::string& text) {
  Document doc;
  std::vector<std::string> open;
  size_t i = 0;
  while ((i = text.find('<', i)) != std::string::npos) {
    // Comments must be tested before the general "<!" case below, which stops at the first '>'. A
    // comment holding two tags would end inside the first one, and the second would be read as a
    // real element.
    if (text.compare(i, 4, "<!--") == 0) {
      size_t end = text.find("-->", i);
      if (end == std::string::npos) { doc.problems.push_back("unterminated comment"); break; }
      i = end + 3;
      continue;
    }
    if (text.compare(i, 2, "<?") == 0 || text.compare(i, 2, "<!") == 0) {
      size_t end = text.find('>', i);
      if (end == std::string::npos) break;
      i = end + 1;
      continue;
    }
    bool closing = text.compare(i, 2, "</") == 0;
    size_t p = i + (closing ? 2 : 1);
    size_t nameEnd = p;
    // The cast matters because isspace is undefined for negative values, which bytes of UTF-8 text
    // can be where char is signed. Stopping at '/' makes a tag written without a space, such as
    // circle/, give the name circle.
    while (nameEnd < text.size() && !std::isspace(static_cast<unsigned char>(text[nameEnd])) &&
           text[nameEnd] != '>' && text[nameEnd] != '/')
      ++nameEnd;
    std::string name = text.substr(p, nameEnd - p);
    // Find the end of the tag, skipping '>' inside quoted values.
    size_t end = nameEnd;
    // Holds the quote character that opened the current value, or 0 outside one. Only the same
    // character closes it, so an apostrophe inside double quotes changes nothing, and title='a >
    // b' does not end the tag early.
    char quote = 0;
    for (; end < text.size(); ++end) {
      char c = text[end];
      if (quote) { if (c == quote) quote = 0; }
      else if (c == '"' || c == '\'') quote = c;
      else if (c == '>') break;
    }
    // With no end to this tag nothing after it can be read, so the scan stops. The elements still
    // open are then reported below as well.
    if (end >= text.size()) { doc.problems.push_back("unterminated <" + name); break; }
    if (closing) {
      // A mismatch leaves the stack as it is, so one mistake can give several problems. For svg,
      // g, defs closed as g, defs, svg: the g does not match defs, defs pops, svg does not match
      // g, and both svg and g end up never closed.
      if (open.empty() || open.back() != name)
        doc.problems.push_back("</" + name + "> does not close " + (open.empty() ? "anything" : "<" + open.back() + ">"));
      else
        open.pop_back();
      i = end + 1;
      continue;
    }
    Element el{name, {}};
    bool selfClosing = text[end - 1] == '/';
    size_t a = nameEnd;
    // Leaves the '/' of a self-closing tag out of the range, so it cannot be taken for the start
    // of an attribute name.
    size_t stop = selfClosing ? end - 1 : end;
    while (a < stop) {
      while (a < stop && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
      size_t eq = text.find('=', a);
      // The search for '=' runs over the whole text, so a hit at or past stop belongs to a later
      // tag and must not be used.
      if (a >= stop || eq == std::string::npos || eq >= stop) break;
      std::string key = text.substr(a, eq - a);
      while (!key.empty() && std::isspace(static_cast<unsigned char>(key.back()))) key.pop_back();
      size_t q = eq + 1;
      while (q < stop && std::isspace(static_cast<unsigned char>(text[q]))) ++q;
      // Leaves only the attribute loop. The element is still recorded with the attributes read so
      // far, and the scan goes on after its '>'.
      if (q >= stop || (text[q] != '"' && text[q] != '\'')) { doc.problems.push_back("unquoted attribute " + key); break; }
      size_t qe = text.find(text[q], q + 1);
      if (qe == std::string::npos || qe >= stop) { doc.problems.push_back("unterminated attribute " + key); break; }
      // Takes what lies between the quotes: for r="4" the closing quote is two past the opening
      // one, which gives length 1. If a name is repeated in one tag, the last value wins.
      el.attrs[key] = text.substr(q + 1, qe - q - 1);
      a = qe + 1;
    }
    // Self-closing elements have no end tag to wait for, so pushing them would make the next end
    // tag look crossed.
    if (!selfClosing) open.push_back(name);
    doc.elements.push_back(std::move(el));
    i = end + 1;
  }
  for (const auto& name : open) doc.problems.push_back("<" + name + "> never closed");
  return doc;
}

// Leading number of a length such as "512" or "512px"; negative if unreadable or other units.
double length(const std::string& v) {
  char* end = nullptr;
  double d = std::strtod(v.c_str(), &end);
  // strtod leaves end at the start when it read no number, which covers the empty string of a
  // missing attribute. So "512px" gives 512, while "5cm", "50%" and "" give -1, which the size
  // check refuses as not positive.
  if (end == v.c_str()) return -1;
  std::string unit(end);
  return (unit.empty() || unit == "px") ? d : -1;
}

// What the loader cannot draw: elements it skips and attributes that point at them.
const std::set<std::string> kUnsupportedElements = {"text", "tspan", "filter", "mask", "clipPath", "pattern",
                                                     "style", "use", "image", "symbol", "foreignObject"};
// Attribute names are matched exactly and separately from element names, since SVG spells the
// attribute clip-path but the element clipPath.
const std::set<std::string> kUnsupportedAttributes = {"filter", "mask", "clip-path"};
// Looked up only on gradient elements, so a plain r="20" on a circle is fine. A stop's offset is
// not in the set and may stay a bare fraction.
const std::set<std::string> kGradientGeometry = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"};

// All reasons the file would not draw as authored; empty when fine.
// wantW/wantH of 0 accept any positive size.
std::vector<std::string> pictureProblems(const std::string& text, double wantW = 0, double wantH = 0) {
  Document doc = parseSvg(text);
  std::vector<std::string> problems = doc.problems;
  // The emptiness test must come first, because front() on an empty vector is undefined. Returning
  // here keeps the syntax problems already found and avoids size complaints about a document that
  // has no svg root.
  if (doc.elements.empty() || doc.elements.front().name != "svg") {
    problems.push_back("root element is not <svg>");
    return problems;
  }
  const auto& root = doc.elements.front().attrs;
  // A missing attribute reads as an empty string, so it fails the same checks below as one that
  // cannot be read.
  auto attr = [&](const std::string& k) { auto it = root.find(k); return it == root.end() ? std::string() : it->second; };
  double w = length(attr("width")), h = length(attr("height"));
  if (w <= 0 || h <= 0) problems.push_back("width/height missing or not positive");
  // Comparing doubles exactly works because the expected sizes are whole numbers, which strtod
  // reads without rounding.
  if ((wantW && w != wantW) || (wantH && h != wantH)) problems.push_back("size is not the expected one");
  std::istringstream vb(attr("viewBox"));
  double vx, vy, vw = 0, vh = 0;
  // The four numbers are read as separated by whitespace only; "0,0,64,64" fails at the first
  // comma and is reported.
  if (!(vb >> vx >> vy >> vw >> vh) || vw <= 0 || vh <= 0) problems.push_back("viewBox missing or empty");

  // Filled in a pass of its own before any reference is checked, so a shape may use a gradient
  // defined further down. If two elements share an id, the later one's name is kept.
  std::map<std::string, std::string> ids;  // id -> element name
  for (const auto& el : doc.elements) {
    auto id = el.attrs.find("id");
    if (id != el.attrs.end()) ids[id->second] = el.name;
  }
  for (const auto& el : doc.elements) {
    if (kUnsupportedElements.count(el.name)) problems.push_back("unsupported element <" + el.name + ">");
    bool gradient = el.name == "linearGradient" || el.name == "radialGradient";
    // Without gradientUnits SVG measures a gradient against the shape's bounding box, so only the
    // explicit userSpaceOnUse frees it from the percentage rule. The count before at() keeps at()
    // from throwing when the attribute is absent.
    bool userSpace = gradient && el.attrs.count("gradientUnits") && el.attrs.at("gradientUnits") == "userSpaceOnUse";
    for (const auto& [key, value] : el.attrs) {
      if (kUnsupportedAttributes.count(key)) problems.push_back("unsupported attribute " + key);
      // The loader takes bare numbers as user units even for bounding-box gradients.
      if (gradient && !userSpace && kGradientGeometry.count(key) && (value.empty() || value.back() != '%'))
        problems.push_back("gradient " + key + "=\"" + value + "\" must be a percentage");
      // Runs on the value of every attribute, not just fill and stroke, and loops because one
      // value may hold several references.
      for (size_t u = value.find("url(#"); u != std::string::npos; u = value.find("url(#", u + 1)) {
        size_t close = value.find(')', u);
        // Skips the five characters of "url(#". In "url(#g)" the bracket is at 6, so the id has
        // length 6 - 0 - 5 = 1. Without a closing bracket the rest of the value is taken as the
        // id.
        std::string ref = value.substr(u + 5, close == std::string::npos ? std::string::npos : close - u - 5);
        auto target = ids.find(ref);
        if (target == ids.end())
          problems.push_back("url(#" + ref + ") is not defined");  // would paint black
        else if (target->second != "linearGradient" && target->second != "radialGradient")
          problems.push_back("url(#" + ref + ") is not a gradient");
      }
    }
  }
  return problems;
}

// A file that cannot be opened and an empty one both give an empty string, which the test reports
// as missing. Binary mode keeps the length equal to the bytes on disk.
std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

struct Picture {
  std::string file;  // relative to the asset folder
  // Zero means any positive size, matching the defaults of pictureProblems; the ui pictures other
  // than the backgrounds use it.
  double width = 0, height = 0;
};

std::vector<Picture> allPictures() {
  std::vector<Picture> out;
  for (const char* name : {"Alpukat", "Belimbing", "Ceri", "Delima", "Ember", "Fosil", "Gurita", "Hiu", "Ikan",
                           "Jeruk", "Kupu-kupu", "Leci", "Mangga", "Nanas", "Obeng", "Pisang", "Quince", "Rambutan",
                           "Stroberi", "Teripang", "Udang", "Vas", "Wereng", "Xilofon", "Yoyo", "Zebra",
                           // six more of A..F for the shadow game's last answer windows
                           "Apel", "Bola", "Cangkir", "Daun", "Es-krim", "Flamingo"})
    out.push_back({std::string("pictures/") + name + ".svg", 512, 512});
  // Taken from the game's own word list, so adding a word there makes its picture required here.
  for (std::string_view word : suku_kata::kWords) out.push_back({"kata/" + std::string(word) + ".svg", 512, 512});
  for (const char* name :
       {"btn_play", "btn_back", "btn_home", "btn_speaker", "btn_help", "btn_next", "btn_prev", "btn_close",
        "btn_trash", "btn_reset", "btn_yes", "btn_no", "music_on", "music_off", "flag_id", "flag_en", "star_on",
        "star_off", "lock", "cover", "hand", "pencil_red", "pencil_orange", "pencil_yellow", "pencil_green",
        "pencil_blue", "pencil_purple", "card_frame", "level_dot_on", "level_dot_off", "logo", "balloon_red",
        "balloon_blue", "balloon_green", "balloon_yellow", "balloon_purple", "balloon_orange", "panel",
        "tile", "button_wide", "progress_bar_bg", "progress_bar_fill"})
    out.push_back({std::string("ui/") + name + ".svg"});
  for (const char* name : {"bg_menu", "bg_games", "bg_intro", "bg_balloon", "bg_shadow", "bg_matching",
                           "bg_tracing", "bg_album"})
    out.push_back({std::string("ui/") + name + ".svg", 1920, 1080});
  return out;
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Picture. Without it a failure would show the struct's raw bytes.
void PrintTo(const Picture& p, std::ostream* os) { *os << p.file; }

class PictureFile : public ::testing::TestWithParam<Picture> {};

TEST_P(PictureFile, IsInstalledAndDrawable) {
  const Picture& pic = GetParam();
  std::string text = readFile(std::string(ABJAD_ASSET_DIR) + "/" + pic.file);
  // Must be an ASSERT: going on with an empty text would add a misleading complaint about the root
  // element.
  ASSERT_FALSE(text.empty()) << pic.file << " is missing from " << ABJAD_ASSET_DIR;
  EXPECT_LT(text.size(), 48u * 1024) << pic.file << " is too heavy to parse at every scene load";
  for (const auto& p : pictureProblems(text, pic.width, pic.height)) ADD_FAILURE() << pic.file << ": " << p;
}

// GoogleTest wants unique names made of letters, digits and underscores. The folder stays in the
// name to keep equal file names apart: "pictures/Kupu-kupu.svg" becomes "pictures_Kupu_kupu".
std::string testName(const ::testing::TestParamInfo<Picture>& info) {
  std::string n;
  for (char c : info.param.file)
    if (std::isalnum(static_cast<unsigned char>(c))) n += c;
    else if (c == '.') break;
    else n += '_';
  return n;
}

INSTANTIATE_TEST_SUITE_P(All, PictureFile, ::testing::ValuesIn(allPictures()), testName);

// The checker itself: each of these would be drawn wrong by the loader and must be flagged.
struct BadCase {
  const char* what;
  const char* svg;
  const char* expect;  // part of the reported problem
};

void PrintTo(const BadCase& c, std::ostream* os) { *os << c.what; }

class PictureChecker : public ::testing::TestWithParam<BadCase> {};

TEST_P(PictureChecker, FlagsWhatTheLoaderCannotDraw) {
  const BadCase& c = GetParam();
  auto problems = pictureProblems(c.svg);
  std::string all;
  for (const auto& p : problems) all += p + "; ";
  // Searches the joined list, so further problems in the same snippet do no harm. The clipped
  // group, for one, also reports that its target is not defined.
  EXPECT_NE(all.find(c.expect), std::string::npos) << c.what << " gave: " << all;
}

// A macro and not a constant, because it is joined to the literals after it at compile time. Its
// size and viewBox are valid, which leaves each snippet only its own mistake to be reported.
#define SVG_OPEN "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
const BadCase kBadCases[] = {
    {"letters as text", SVG_OPEN "<text x=\"1\" y=\"9\">A</text></svg>", "unsupported element <text>"},
    {"css block", SVG_OPEN "<style>rect{fill:red}</style><rect width=\"9\" height=\"9\"/></svg>", "<style>"},
    {"reused shape", SVG_OPEN "<circle id=\"c\" r=\"4\"/><use href=\"#c\"/></svg>", "<use>"},
    {"clipped group", SVG_OPEN "<g clip-path=\"url(#k)\"><rect width=\"9\" height=\"9\"/></g></svg>", "clip-path"},
    {"missing gradient", SVG_OPEN "<rect width=\"9\" height=\"9\" fill=\"url(#g)\"/></svg>", "url(#g) is not defined"},
    {"fraction gradient",
     SVG_OPEN "<defs><linearGradient id=\"g\" x1=\"0\" x2=\"1\"><stop offset=\"0\" stop-color=\"#fff\"/>"
              "</linearGradient></defs><rect width=\"9\" height=\"9\" fill=\"url(#g)\"/></svg>",
     "must be a percentage"},
    {"zero size", "<svg width=\"0\" height=\"64\" viewBox=\"0 0 64 64\"></svg>", "width/height"},
    {"size in cm", "<svg width=\"5cm\" height=\"5cm\" viewBox=\"0 0 64 64\"></svg>", "width/height"},
    {"no viewBox", "<svg width=\"64\" height=\"64\"></svg>", "viewBox"},
    {"truncated file", SVG_OPEN "<g><rect width=\"9\" height=\"9\"/>", "never closed"},
    {"crossed tags", SVG_OPEN "<g><defs></g></defs></svg>", "does not close"},
    {"not svg", "<html><body/></html>", "root element"},
};

INSTANTIATE_TEST_SUITE_P(Bad, PictureChecker, ::testing::ValuesIn(kBadCases),
                         [](const ::testing::TestParamInfo<BadCase>& info) {
                           std::string n;
                           // Turns "letters as text" into "letters_as_text". Two descriptions that
                           // differ only in punctuation would clash as test names.
                           for (const char* c = info.param.what; *c; ++c) n += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
                           return n;
                         });

// The parameterized cases above run under Bad/PictureChecker, so this plain test can use the same
// suite name.
TEST(PictureChecker, AcceptsTheSubsetWeDrawWith) {
  const char* good =
      "<?xml version=\"1.0\"?>\n<!-- a comment with <text> in it -->\n" SVG_OPEN
      "<defs><radialGradient id=\"g\" cx=\"50%\" cy=\"40%\" r=\"60%\"><stop offset=\"0\" stop-color=\"#fff\"/>"
      "</radialGradient><linearGradient id=\"u\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" x2=\"64\">"
      "<stop offset=\"1\" stop-color=\"#000\"/></linearGradient></defs>"
      "<g transform=\"rotate(10 32 32)\"><circle cx=\"32\" cy=\"32\" r=\"20\" fill=\"url(#g)\" stroke=\"url(#u)\"/>"
      "<path d=\"M0 0L9 9\" stroke=\"#000\" title='a > b'/></g></svg>";
  // Passing 64 by 64 also covers the comparison with an expected size, which the bad snippets
  // leave out.
  auto problems = pictureProblems(good, 64, 64);
  std::string all;
  for (const auto& p : problems) all += p + "; ";
  EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
