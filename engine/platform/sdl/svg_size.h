// SvgDeclaredSize and SvgFileSize: the width and height an SVG document declares, in pixels.
#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine::sdl {

// The width and height an SVG document declares on its root element, in pixels; none when it
// declares no plain sizes (then it is drawn at whatever size its loader picks).
std::optional<std::pair<int, int>> SvgDeclaredSize(const std::string& text);
std::optional<std::pair<int, int>> SvgFileSize(const std::string& path);

}  // namespace engine::sdl
