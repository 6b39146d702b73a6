// Saved tracing progress: stars, locks and stroke colours.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "tracing/stars_number.h"

// The saved tracing progress in the preference store: per letter its stars and lock, per stroke
// its colour. Keys carry the tracing set ("huruf" or "angka"), so the two sets keep apart.
// Every save is flushed at once, so a result survives the app being killed right after.
class DataManager {
public:
    // What finishing a letter saves, written as one: a kill leaves all of it saved or none of it.
    struct StrokeColour {
        int from = 0, to = 0;
        engine::Color color;
    };
    struct ShapeResult {
        int ID = 0;
        std::optional<StarsNumber> stars;  // none when there was no time bar to count them
        std::optional<int> unlockID;       // the next letter, when there is one
        std::vector<StrokeColour> strokes;
    };
    static void SaveShapeResult(const ShapeResult& result);

    static void SaveShapeStars(int ID, StarsNumber stars);
    static StarsNumber GetShapeStars(int ID);
    static void SaveShapePathColor(int ID, int from, int to, engine::Color color);
    static engine::Color GetShapePathColor(int ID, int from, int to);
    static bool IsShapeLocked(int ID);
    static void SaveShapeLockedStatus(int ID, bool isLocked);

    // The stars of the letter written from memory ("Tulis sendiri"), beside its tracing stars.
    static void SaveMemoryStars(int ID, StarsNumber stars);
    static StarsNumber GetMemoryStars(int ID);
    static std::string GetMemoryStarsStrKey(int ID);
    // Writing from memory opens with three stars on the letter, and stays open once played, even
    // after a slower trace brought the letter's own stars down.
    static bool IsMemoryLevelOpen(int ID);

    static std::string GetPathStrKey(int shapeID, int from, int to);
    static std::string GetLockedStrKey(int ID);
    static std::string GetStarsStrKey(int ID);

    // Deletes every saved value of the app, not only the tracing ones.
    static void ResetGame();
};
