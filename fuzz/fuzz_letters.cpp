// Fuzzes the letter stroke data reader, then checks and samples every letter it read.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/debug.h"
#include "tracing/letter_data.h"

// Feeds arbitrary bytes to the letter parser, then runs the check, the title lookup and the stroke
// sampling on whatever letters came out. Results are ignored; a run fails only by crashing or
// tripping a sanitizer.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // A static initialiser runs once, so the echo is switched off on the first input only.
    static bool quiet = (engine::Debug::SetEcho(false), true);
    (void)quiet;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    app::LetterSet set = app::ParseLetterSet(text, "fuzz");
    for (const auto& letter : set.letters) {
        app::CheckLetter(letter, set);
        set.Find(letter.title);
        for (const auto& stroke : letter.strokes) {
            stroke.Length();
            stroke.PointAt(0.5f);
            app::SampleStroke(stroke, 1);
            app::SampleStroke(stroke, 17);
        }
    }
    return 0;
}
