// SvgDeclaredSize and SvgFileSize: the width and height an SVG document declares, in pixels.
#pragma once
#include <optional>
#include <string>
#include <utility>

namespace engine::sdl {

// The width and height an SVG document declares on its root element, in pixels; none when it
// declares no plain sizes or a view box that is not four numbers with a positive width and height
// (such a document is not drawn: the SVG loader leaks on it). The file form reads only a regular
// file's header, without waiting on a pipe or device.
std::optional<std::pair<int, int>> SvgDeclaredSize(const std::string& text);
std::optional<std::pair<int, int>> SvgFileSize(const std::string& path);

}  // namespace engine::sdl
