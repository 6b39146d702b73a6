// The start-up floor the app is measured against: SDL2, SDL2_image and SDL2_ttf started, one text
// drawn by the software renderer into a 1280 x 720 surface (or a window with --window), presented,
// and "First frame presented" on standard error, as the app says it. With --follow (a window) it then
// draws a dot where the pointer is at every move until closed: the floor of bench/input_latency.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdio>
#include <cstring>
#include <filesystem>

int main(int argc, char** argv) {
    const bool follow = argc > 1 && std::strcmp(argv[1], "--follow") == 0;
    const bool window = follow || (argc > 1 && std::strcmp(argv[1], "--window") == 0);
    if (SDL_Init(window ? SDL_INIT_VIDEO : 0) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
        std::fprintf(stderr, "startup_floor: %s\n", SDL_GetError());
        return 1;
    }
    const char* fonts[] = {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf", "/usr/share/fonts/truetype/andika/Andika-R.ttf",
                           "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
    TTF_Font* font = nullptr;
    for (const char* f : fonts)
        if (std::filesystem::exists(f) && (font = TTF_OpenFont(f, 48))) break;
    SDL_Window* win = nullptr;
    SDL_Surface* surface = nullptr;
    SDL_Renderer* renderer = nullptr;
    if (window) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        win = SDL_CreateWindow("floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720, 0);
        if (win) renderer = SDL_CreateRenderer(win, -1, SDL_RENDERER_SOFTWARE);
    } else {
        surface = SDL_CreateRGBSurfaceWithFormat(0, 1280, 720, 32, SDL_PIXELFORMAT_ARGB8888);
        if (surface) renderer = SDL_CreateSoftwareRenderer(surface);
    }
    if (!renderer || !font) {
        std::fprintf(stderr, "startup_floor: no renderer or font (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_SetRenderDrawColor(renderer, 255, 248, 225, 255);
    SDL_RenderClear(renderer);
    SDL_Surface* text = TTF_RenderUTF8_Blended(font, "Abjad", SDL_Color{40, 40, 120, 255});
    SDL_Texture* texture = text ? SDL_CreateTextureFromSurface(renderer, text) : nullptr;
    if (texture) {
        SDL_Rect at{100, 100, text->w, text->h};
        SDL_RenderCopy(renderer, texture, nullptr, &at);
    }
    SDL_RenderPresent(renderer);
    std::fprintf(stderr, "First frame presented\n");
    SDL_Event e;
    while (follow && SDL_WaitEvent(&e) && e.type != SDL_QUIT) {
        if (e.type != SDL_MOUSEMOTION) continue;
        constexpr int kDot = 12;
        SDL_RenderClear(renderer);
        SDL_Rect dot{e.motion.x - kDot / 2, e.motion.y - kDot / 2, kDot, kDot};
        SDL_SetRenderDrawColor(renderer, 40, 40, 120, 255);
        SDL_RenderFillRect(renderer, &dot);
        SDL_SetRenderDrawColor(renderer, 255, 248, 225, 255);
        SDL_RenderPresent(renderer);
    }
    if (texture) SDL_DestroyTexture(texture);
    if (text) SDL_FreeSurface(text);
    SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (win) SDL_DestroyWindow(win);
    TTF_CloseFont(font);
    TTF_Quit();
    IMG_Quit();
    SDL_Quit();
    return 0;
}
