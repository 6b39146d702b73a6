// Reading the words of a script command and writing the words of its reply.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine::script_words {

// Canvas positions beyond this are surely typos, and far enough out to overflow on the way to the screen.
constexpr float kMaxCoordinate = 1e6f;

// The whole word as a finite number, or nothing.
std::optional<float> Float(const std::string& word);
std::optional<int> Int(const std::string& word);
// A canvas coordinate: a number from -kMaxCoordinate to kMaxCoordinate.
std::optional<float> Coordinate(const std::string& word);
// Words `first` and `first + 1` as a canvas position, in screen pixels.
std::optional<Vector2> CanvasPoint(const std::vector<std::string>& words, std::size_t first);

std::string Error(const std::string& why);
std::string NoObjectNamed(const std::string& name);
std::string Quoted(const std::string& s);
// A name as one word of a reply: quoted when it holds a space (or is empty).
std::string Word(const std::string& name);
// A screen position as canvas units "X Y", to a tenth, with "." whatever the locale.
std::string CanvasText(Vector2 screen);
// A reply made one line: a backslash, a new line and a carriage return become `\\`, `\n` and `\r`.
std::string OneLine(const std::string& reply);

}  // namespace engine::script_words
