// Pictures the build drew ahead of time: where they lie in the asset folder and how to read them.
#pragma once
#include <optional>
#include <string>
#include <utility>

#include "engine/platform/sdl/run_picture.h"

struct SDL_Renderer;
struct SDL_RWops;
struct SDL_Surface;
struct SDL_Texture;

namespace engine::sdl {

// The pixels per declared pixel that pictures are drawn at on a screen of this size (the screen's
// pixels per canvas unit, within what is sensible).
float RasterScaleFor(int screenWidth, int screenHeight);
float ClampRasterScale(float scale);
// The size an SVG declaring `declared` is drawn at, at `scale`.
std::pair<int, int> RasterSize(std::pair<int, int> declared, float scale);

// The SVG read from `rw` drawn at exactly w x h in ARGB8888 (the loader's own rounding up can give
// a pixel more, which would never match the size asked for), or null.
SDL_Surface* DrawSvg(SDL_RWops* rw, int w, int h);

// The file under the asset folder holding picture `key` drawn at w x h by the build.
std::string ShippedPictureFile(const std::string& assetFolder, const std::string& key, int w, int h);
// That file as a texture, or null when there is none of that size or it is damaged (the picture is
// drawn instead).
SDL_Texture* LoadShippedPicture(SDL_Renderer* renderer, const std::string& file, int w, int h);
// The same file's pixels as runs, as small as the file's words.
std::optional<RunPicture> LoadShippedRuns(const std::string& file, int w, int h);
// A texture holding the picture's pixels.
SDL_Texture* TextureFromRuns(SDL_Renderer* renderer, const RunPicture& picture);
// Writes a drawn picture into such a file.
bool WriteShippedPicture(SDL_Surface* surface, const std::string& file);

}  // namespace engine::sdl
