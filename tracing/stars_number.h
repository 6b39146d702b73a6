// The star rating of a letter.
#pragma once

// A letter's star rating. The catalogue record nests it as ShapesManager::Shape::StarsNumber.
enum class StarsNumber { ZERO = 0, ONE = 1, TWO = 2, THREE = 3 };
