// The real tracing screens on the headless platform, traced along the strokes' centre lines the way
// a finger would: pressed, moved a small step a frame, lifted.
#pragma once
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/all.h"
#include "engine/core/find.h"
#include "engine/platform/script/scene_query.h"
#include "engine/ui/image.h"
#include "scenes/all_scenes.h"
#include "support/app_fixture.h"
#include "tracing/game_manager.h"
#include "tracing/letter_builder.h"
#include "tracing/letter_library.h"
#include "tracing/path.h"
#include "tracing/shape.h"
#include "tracing/shapes_manager.h"
#include "tracing/stroke_line.h"

struct TracingPlay : support::AppFixture {
    using Path = TracingPackage::Path;
    using Vector2 = engine::Vector2;

    TracingPlay() { RegisterAllScenes(engine.registry()); }

    // Starts a tracing scene on its own, past the letter's first frame.
    void Open(const std::string& scene) {
        engine.prefs().SetInt("GDPR", 123);
        engine.Boot(scene);
        platform.Frames(3);
    }

    static GameManager& game() { return Present(GameManager::instance(), "tracing GameManager"); }
    static Shape* shape() { return GameManager::instance() ? GameManager::instance()->shape.get() : nullptr; }
    static int LetterID() { return ShapesManager::Shape::selectedShapeID(); }
    static std::string Jenis() { return root().jenisMenulis; }

    std::vector<Path*> Strokes() {
        std::vector<Path*> out;
        if (Shape* s = shape())
            for (auto& p : s->paths) out.push_back(p.get());
        return out;
    }

    // Screen pixels of one canvas unit.
    static float PixelsPerCanvasUnit() {
        return engine::SceneQuery::CanvasToScreen({1, 0}).x - engine::SceneQuery::CanvasToScreen({0, 0}).x;
    }
    // The stroke width on the screen.
    static float StrokeWidth(const Path& path) {
        const auto* line = path.GetComponent<app::StrokeLine>();
        return line->frame.Length(StrokeWidthLetterUnits()) * PixelsPerCanvasUnit();
    }
    static float StrokeWidthLetterUnits() {
        const std::string jenis = Jenis();
        return app::LetterSetFile(jenis == "angka" ? app::kSmallLetters : app::kCapitalLetters).strokeWidth;
    }
    // The centre line in screen pixels, `count` points from start to end.
    static std::vector<Vector2> Line(const Path& path, int count) {
        std::vector<Vector2> out;
        for (Vector2 w : path.GetComponent<app::StrokeLine>()->CentreLinePoints(count))
            out.push_back(engine::SceneQuery::WorldToScreen(w));
        return out;
    }
    // The centre line in steps of about a fifth of the stroke width.
    static std::vector<Vector2> Steps(const Path& path) {
        const auto& data = path.GetComponent<app::StrokeLine>()->stroke;
        float length = path.GetComponent<app::StrokeLine>()->frame.Length(data.Length()) * PixelsPerCanvasUnit();
        int n = std::max(2, static_cast<int>(length / (StrokeWidth(path) * 0.2f)) + 1);
        return Line(path, n);
    }
    static float DistanceToLine(Vector2 p, const Path& path) {
        float best = 1e9f;
        for (Vector2 q : Line(path, 400)) best = std::min(best, Vector2::Distance(p, q));
        return best;
    }

    void Press(Vector2 p) {
        platform.PointerMove(p);
        platform.PointerDown(p);
        platform.Frames(1);
        at_ = p;
    }
    void MoveTo(Vector2 p) {
        platform.PointerMove(p);
        platform.Frames(1);
        at_ = p;
    }
    // Moves there in steps no longer than `step` pixels, one a frame.
    void Glide(Vector2 to, float step) {
        int n = std::max(1, static_cast<int>(std::ceil(Vector2::Distance(at_, to) / step)));
        Vector2 from = at_;
        for (int i = 1; i <= n; ++i) MoveTo(Vector2::Lerp(from, to, static_cast<float>(i) / n));
    }
    void Release() {
        platform.PointerUp(at_);
        platform.Frames(1);
    }
    void Follow(const std::vector<Vector2>& points) {
        for (std::size_t i = 1; i < points.size(); ++i) MoveTo(points[i]);
    }
    // One stroke from its start to its end, then the finger lifts.
    void TraceStroke(const Path& stroke) {
        const std::vector<Vector2> steps = Steps(stroke);
        Press(steps.front());
        Follow(steps);
        Release();
    }

    // Traces the letter's strokes in order: each one pressed at its start, unless the one before
    // ended there and the screen went on with it (then the finger stays down). Stops early when a
    // stroke does not finish; returns how many did.
    int TraceLetter(std::string* why = nullptr) {
        std::vector<Path*> strokes = Strokes();
        bool held = false;
        for (std::size_t k = 0; k < strokes.size(); ++k) {
            std::vector<Vector2> steps = Steps(*strokes[k]);
            if (!held || game().path.get() != strokes[k]) {
                if (held) Release();
                Press(steps.front());
                held = true;
            }
            Follow(steps);
            if (!strokes[k]->completed) {
                if (why) *why = strokes[k]->gameObject().name + " did not finish";
                Release();
                return static_cast<int>(k);
            }
            bool chains = k + 1 < strokes.size() && Chains(*strokes[k], *strokes[k + 1]);
            if (chains && game().path.get() != strokes[k + 1]) {
                if (why) *why = strokes[k + 1]->gameObject().name + " was not taken up without a lift";
                Release();
                return static_cast<int>(k + 1);
            }
            if (!chains) {
                Release();
                held = false;
            }
        }
        if (held) Release();
        return static_cast<int>(strokes.size());
    }

    static bool Chains(const Path& a, const Path& b) {
        return a.GetComponent<app::StrokeLine>()->stroke.to == b.GetComponent<app::StrokeLine>()->stroke.from;
    }

    // Back to a fresh letter: every stroke undone and drained, the hint quiet.
    void Restart() {
        game().ResetShape();
        platform.Seconds(Path::kDrainSeconds + 0.2f);
    }

    bool Tap(const std::string& name) {
        auto* go = engine::GameObject::Find(name);
        if (!go) return false;
        platform.Tap(engine::SceneQuery::ScreenCentre(*go));
        return true;
    }

    engine::RecordingAudioBackend& audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::backend());
    }

private:
    Vector2 at_;
};
