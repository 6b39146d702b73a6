// The pictures of the letters to trace, drawn from their geometry as SVG text and given to the
// assets under keys of their own ("letters/capsule_92_752.svg"); every call returns the key.
#pragma once
#include <string>

namespace app::LetterPictures {

// A line stroke: a bar `width` wide and `length` long with round ends (the ends included).
std::string Capsule(float width, float length);
// An arc stroke in a square of side 2 x radius + width about the centre: `sweep` degrees from the
// fill origin (0 bottom, 1 right, 2 top, 3 left) in the fill's direction, with round ends.
std::string Sector(float radius, float width, float sweep, int fillOrigin, bool clockwise);
// A round dot, a start ring, a number badge and an arrow pointing along +x.
std::string Disc();
std::string StartRing();
std::string Badge();
std::string Arrow();

// The SVG text of those pictures, for checks.
std::string CapsuleSvg(float width, float length);
std::string SectorSvg(float radius, float width, float sweep, int fillOrigin, bool clockwise);

}  // namespace app::LetterPictures
