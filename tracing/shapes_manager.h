// The catalogue of letters to trace and its letter record.
#pragma once
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/core/template.h"
#include "tracing/stars_number.h"

// The catalogue of letters to trace: one record per letter, in ID order. One catalogue is live at a
// time and survives scene changes, so the album and the tracing screen share the chosen letter.
class ShapesManager : public engine::Behaviour {
public:
    // One letter record.
    struct Shape {
        using StarsNumber = ::StarsNumber;

        bool showContents = true;
        engine::Template gameTemplate;
        engine::AudioClipPtr clip;
        int starsTimePeriod = 15;
        StarsNumber starsNumber = StarsNumber::ZERO;
        bool isLocked = true;

        // The ID of the chosen letter. It belongs to the running engine, not to a catalogue object,
        // so it outlives the catalogue that set it.
        static int& selectedShapeID();
        // The chosen letter is written from memory: no guide, only its first start, a wider
        // corridor. Kept like the ID, for the tracing screen the album opens.
        static bool& memoryLevel();
    };

    std::vector<Shape> shapes;
    int lastSelectedGroup = 0;

    // The live catalogue of this engine, or null.
    static ShapesManager* instance();

    // The record at selectedShapeID; null (with a warning) when the ID is outside the list.
    Shape* GetCurrentShape();

protected:
    void Awake() override;
    void OnDestroy() override;
};
