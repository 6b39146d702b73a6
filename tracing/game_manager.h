// The tracing engine of the tracing screen.
#pragma once
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "tracing/fill_measure.h"
#include "tracing/path.h"

namespace engine {
class Camera;
}
class Pencil;
class Shape;
class Timer;
class UIEvents;
class WinDialog;

// The tracing engine: shows the catalogue's current letter, turns the pointer into each stroke's
// fill, decides when a stroke and the letter are done, saves the result and moves between letters.
// Scene objects found by name: "AudioSources", "ResetConfirmDialog" (a Dialog with a direct child
// tagged "Message" holding a text), "NextButton" (an animator with "Select").
class GameManager : public engine::Behaviour {
public:
    GameManager();

    bool isRunning = true;
    engine::Ref<Pencil> currentPencil;
    engine::Ref<engine::Text> shapeOrder;
    engine::Ref<engine::Text> writeText;
    engine::Ref<TracingPackage::Path> path;
    engine::Ref<engine::GameObject> shapeParent;
    engine::Ref<Shape> shape;
    engine::Ref<engine::Image> pathFillImage;
    engine::Vector3 clickPostion;
    engine::Vector2 direction;
    float angle = 0;
    float angleOffset = 0;
    float fillAmount = 0;
    float clockWiseSign = 1;
    engine::Ref<engine::GameObject> hand;
    engine::Vector3 cursorDefaultSize;
    engine::Vector3 cursorClickSize;
    float targetQuarter = 90;
    engine::Ref<engine::AudioSource> effectsAudioSource;
    engine::Ref<engine::ParticleSystem> winEffect;
    engine::Ref<Timer> timer;
    engine::Ref<WinDialog> winDialog;
    engine::AudioClipPtr completedSFX, correctSFX, wrongSFX, lockedSFX;
    // The soft sound of a stroke not taken, whatever the way (may be absent: then leaving the
    // corridor still plays `wrongSFX`).
    engine::AudioClipPtr tryAgainSFX;
    std::string shapeLabel = "Shape";
    engine::RaycastHit2D hit2d;
    engine::Ref<UIEvents> uiEvents;
    engine::Ref<engine::Text> resetYes, resetNo;

    // Why the current stroke was last not taken.
    enum class Rejection { None, LeftCorridor, Lifted, WrongStart, Backwards };
    Rejection lastRejection = Rejection::None;
    // Seconds a lifted stroke's paint waits, draining, for the finger to come back to its front.
    static constexpr float kResumeSeconds = TracingPackage::Path::kDrainSeconds;
    // Rejected tries of the current stroke; from two on it is shown slowly and its corridor is wider.
    int rejections() const { return rejections_; }
    bool helping() const { return helped_ != nullptr; }
    static constexpr int kRejectionsBeforeHelp = 2;
    static constexpr float kHelpWidening = 1.25f, kHelpHintSpeed = 0.45f;

    // Written from memory: the letter shows only its first start and a faint outline, and its
    // corridor is this much wider; its stars are saved apart from the tracing stars.
    bool memoryLevel() const { return memory_; }
    static constexpr float kMemoryWidening = 1.5f, kMemoryOutline = 0.15f;
    // Spoken a moment after the letter's name when it is written from memory, per voice (1, 2).
    engine::AudioClipPtr memoryPrompt, memoryPromptEnglish;

    // The live engine of this run, or null.
    static GameManager* instance();

    void NextShape();
    void PreviousShape();
    void Spell();
    void ResetShape();
    void SetShapeOrderColor();
    // The reset question holds the letter still: no stroke fills and the clock waits.
    void EnableGameManager();
    void DisableGameManager();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    // Shows the catalogue's current letter: the screen cleared, the old letter gone, the new one
    // placed, spoken and labelled.
    void CreateShape();
    void ClearScreen();
    void DestroyLetter();
    void ShowLetterNumber() const;
    void WriteLetterLabels(const std::string& title) const;
    void OnStartHitCollider(const engine::RaycastHit2D& hit);
    void RadialFill();
    void LinearFill();
    void PointFill();
    void CheckPathComplete();
    bool CheckShapeComplete() const;
    void OnShapeComplete();
    void ResetPath();
    void DrawHand(engine::Vector3 clickPosition);
    void EnableHand();
    void DisableHand();
    engine::Vector3 GetCurrentPlatformClickPosition(const engine::Camera* camera) const;

    // A screen point in world units, all three coordinates.
    engine::Vector3 ToWorld(engine::Vector2 screen) const;
    // The frame's pointer trail in world units, in steps short enough that a fast finger is
    // followed along the way it went; the press point first when it went down this frame.
    std::vector<engine::Vector3> TrailSamples(bool pressed) const;
    // One step of the current stroke's fill with the finger at `world`.
    void FillAt(engine::Vector3 world);
    // How far along the stroke (world units) counts as traced when the finger is at `reached`:
    // at most `lead` when the stroke was just grabbed, then no more than `travel` (the finger's
    // own way since the last step, a little stretched) ahead of the last step, so a press on the
    // end of a short stroke fills nothing.
    // `raw`: the finger's place along the stroke unclamped (behind its start, past its end).
    // `way`: the finger's own way since the last step, where it may count for more than `raw` moved.
    float Advance(float reached, float lead, float travel, float raw, float way);
    // Followed in order over most of its length from where it was grabbed, and within the
    // corridor's width of its end or past it: done, whatever the fill shows.
    bool FollowedToItsEnd();
    // The way since the last step for an arc about `centre`, as Advance takes it.
    float ArcTravel(engine::Vector3 centre, float radius) const;
    engine::RaycastHit2D RayTestAt(engine::Vector3 world) const;
    // False when every collider `under` the finger is another stroke's body: the finger has slid
    // off the stroke being traced onto a neighbour that touches it.
    bool OnCurrentStroke(const std::vector<engine::Collider2D*>& under) const;
    void PlayOneShot(const engine::AudioClipPtr& clip) const;
    void CountRetryHere() const;
    // A press on the current stroke's paint, still draining after a lift, near its front: the
    // stroke is held again and goes on from there.
    bool ResumeAt(engine::Vector3 world);
    // The current stroke's paint drains and waits for the finger to come back to its front; a try
    // not taken when it has drained, unless already told.
    void WaitForFinger(bool rejectsWhenDrained);
    // How far along `stroke` (world units, as its fill counts) the finger at `world` is, and
    // whether it lies in the stroke's own band (an arc's distance from its centre); `length`, when
    // asked, how far along it is done.
    bool AlongStroke(TracingPackage::Path& stroke, engine::Vector3 world, float& along, float& painted, float& width,
                     float* length = nullptr);
    // The sound, the hint hand at the wanted start at once with its badge lit, and after repeated
    // tries the slow showing and a wider corridor.
    void Reject(Rejection why);
    void Help(TracingPackage::Path* stroke);
    void EndHelp();
    void ForgetTries();
    // The letter as it is written from memory: guide paths, numbers, arrows and the hand hidden.
    void ShowFromMemory();
    void HideMarkers();
    engine::Routine SayMemoryPrompt();
    TracingPackage::Path* CurrentStroke() const;
    bool OnCurrentStrokeOf(const TracingPackage::Path& stroke, engine::Vector3 world) const;
    void SetNextButtonSelect(bool selected, bool trigger) const;
    void SetWinEffectActive(bool active) const;

    // Where the current stroke lies, read once a frame rather than for every trail sample.
    struct StrokeGeometry {
        const TracingPackage::Path* path = nullptr;
        int frame = -1;
        bool hasRect = false;
        engine::Vector3 centre;
        float radius = 0, reach = 0;  // an arc's, and how far its corridor reaches from the centre line
        float width = 0;              // the stroke's width
        app::LineEnds ends;           // a line's
        float length = 0;             // the centre line's, from start to end
        float endAlong = 0;           // where the end lies in the units `Advance` reads
        engine::Vector3 end;          // the centre line's end
        float corridor = 0;           // the corridor's width (twice the start ring's radius)
    };
    const StrokeGeometry& Geometry();
    static float ArcBandInner(const StrokeGeometry& g);

    StrokeGeometry geometry_;
    engine::Vector3 sample_;      // the pointer place the fill methods read
    engine::Vector3 lastSample_;  // the one before, on the same stroke
    bool firstSample_ = true;     // the stroke was grabbed since the last fill step
    float front_ = 0;             // world units along the stroke that count as traced
    // On `followedOn_`: the furthest unclamped place the finger reached in order, and how much of
    // the stroke that followed.
    const TracingPackage::Path* followedOn_ = nullptr;
    float followedTo_ = 0, followed_ = 0;
    app::ArcFollow arc_;          // radial: the finger followed round from the start
    bool memory_ = false;
    bool traced_ = false;         // the finger has moved the front since the grab
    bool carry_ = false;          // a stroke was just finished under a finger still down
    engine::Ref<TracingPackage::Path> lifted_;  // draining after a lift, waiting for the finger
    float liftedAt_ = 0;
    float liftedFront_ = 0;       // the front when the finger left it
    bool liftRejects_ = true;     // the drain's end is a try not taken (not told yet)
    int rejections_ = 0;
    int rejectedStroke_ = -1;     // the index the count belongs to
    engine::Ref<TracingPackage::Path> helped_;  // widened for a child who needed help
    std::vector<std::pair<engine::Ref<engine::CircleCollider2D>, float>> widened_;  // and the radii it had
};
