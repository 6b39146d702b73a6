// draw_pictures: draws SVG pictures at the sizes the first screens show them on common screens, as the
// app would draw them itself, into PNG files the app ships and reads instead of drawing them.
//   draw_pictures ASSET_FOLDER OUT_FOLDER WxH[,WxH...] KEY...
#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/sdl/shipped_pictures.h"
#include "engine/platform/sdl/svg_size.h"

namespace {

// Draws each named SVG once for every distinct pixel size that the given screens call for. Screens
// turns the size list into pairs, and main scales each picture's declared size for each screen,
// draws it and writes the file. A picture that fails is reported and counted while the rest go on,
// and the count decides between exit codes 0 and 1; bad arguments or a failed start give 2.
std::vector<std::pair<int, int>> Screens(const std::string& list) {
    std::vector<std::pair<int, int>> out;
    std::size_t at = 0;
    while (at < list.size()) {
        std::size_t end = list.find(',', at);
        if (end == std::string::npos) end = list.size();
        int w = 0, h = 0;
        // An entry that does not parse or has a size of zero or less is dropped without a message:
        // "1920x1080,abc,800x600" yields two screens.
        if (std::sscanf(list.substr(at, end - at).c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0) out.emplace_back(w, h);
        at = end + 1;
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    namespace fs = std::filesystem;
    using namespace engine::sdl;
    if (argc < 5) {
        std::fprintf(stderr, "usage: draw_pictures ASSET_FOLDER OUT_FOLDER WxH[,WxH...] KEY...\n");
        return 2;
    }
    const std::string assets = argv[1], out = argv[2];
    const auto screens = Screens(argv[3]);
    // With no flags SDL starts no subsystem such as video, so no display is needed.
    if (screens.empty() || SDL_Init(0) != 0) {
        std::fprintf(stderr, "draw_pictures: no screen sizes or SDL did not start\n");
        return 2;
    }
    int failed = 0;
    for (int i = 4; i < argc; ++i) {
        const std::string key = argv[i], source = assets + "/" + key;
        auto declared = SvgFileSize(source);
        if (!declared) {
            std::fprintf(stderr, "draw_pictures: %s declares no size\n", source.c_str());
            ++failed;
            continue;
        }
        std::vector<std::pair<int, int>> done;
        for (auto [sw, sh] : screens) {
            auto [w, h] = RasterSize(*declared, RasterScaleFor(sw, sh));
            // Different screens can lead to the same raster size; such a picture is drawn only
            // once per key.
            if (std::find(done.begin(), done.end(), std::make_pair(w, h)) != done.end()) continue;
            done.emplace_back(w, h);
            const std::string file = ShippedPictureFile(out, key, w, h);
            std::error_code ec;
            // The overload with an error code does not throw. The code is not read, as the outcome
            // of the write below is what counts.
            fs::create_directories(fs::path(file).parent_path(), ec);
            SDL_RWops* rw = SDL_RWFromFile(source.c_str(), "rb");
            SDL_Surface* drawn = DrawSvg(rw, w, h);
            // Closed before the result is tested, so that success and failure both release the
            // stream.
            if (rw) SDL_RWclose(rw);
            if (!drawn || !WriteShippedPicture(drawn, file)) {
                std::fprintf(stderr, "draw_pictures: cannot draw %s at %dx%d\n", key.c_str(), w, h);
                ++failed;
            }
            // SDL_FreeSurface accepts null, so a failed drawing needs no branch of its own.
            SDL_FreeSurface(drawn);
        }
    }
    SDL_Quit();
    return failed == 0 ? 0 : 1;
}
