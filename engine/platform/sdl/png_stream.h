// PNG writing row by row through zlib: the picture is asked for in small bands, never held whole.
#pragma once
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

namespace engine::sdl {

// Fills rows [first, first + count) as 8-bit RGBA, width * 4 bytes a row, one after the other;
// false (with `error`) when they cannot be read.
using PngRows = std::function<bool(int first, int count, std::uint8_t* rgba, std::string& error)>;

// Rows asked for at once: a band of a full-HD frame is a quarter of a megabyte.
inline constexpr int kPngBandRows = 32;

// Writes a width x height 8-bit RGBA PNG to `file` (left open, flushed), each row filtered the way
// that looks smallest, the deflated data written out in chunks as it fills a fixed buffer. False
// with `error` when a row cannot be read or the file cannot be written (a full disk included).
bool WritePng(std::FILE* file, int width, int height, const PngRows& rows, std::string& error);

// Writes the PNG into a new file beside `path` and renames it over `path` once whole: a failed
// write (a full disk) leaves no half picture under that name, and an older one stays as it was.
// Its errors end with the path in brackets.
bool WritePngFile(const std::string& path, int width, int height, const PngRows& rows, std::string& error);

}  // namespace engine::sdl
