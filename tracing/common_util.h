// Shared tracing helpers: lookups by tag, one-shot sounds, colour text, conversions.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/math.h"
#include "engine/ui/rect.h"
#include "tracing/stars_number.h"

namespace engine {
class AudioSource;
class GameObject;
class RectTransform;
}  // namespace engine

// Small shared helpers of the tracing screens: child lookup by tag, one-shot sounds, colour text
// and conversions.
class CommonUtil {
public:
    // The first direct child with the tag; none for an empty tag or parent. Grandchildren are not searched.
    static engine::GameObject* FindChildByTag(const engine::GameObject* theParent, const std::string& childTag);
    static std::vector<engine::GameObject*> FindChildrenByTag(const engine::GameObject* theParent,
                                                              const std::string& childTag);
    // Every scene object with the tag, ordered by CompareSceneObjects.
    static std::vector<engine::GameObject*> FindSceneObjectsOfTag(const std::string& tag);
    // Orders names as a reader would (letters before case), a missing second object last.
    static int CompareSceneObjects(const engine::GameObject* first, const engine::GameObject* second);

    // A sound on its own short-lived object "one shot audio"; returns its channel, or null when
    // nothing is played (no clip, or volume 0).
    static engine::AudioSource* PlayOneShotClipAt(const engine::AudioClipPtr& audioClip, engine::Vector3 postion,
                                                  float volume);

    // "r,g,b,a" to a colour: an empty text is transparent black; a text without four numbers is
    // white, with a warning.
    static engine::Color StringRGBAToColor(const std::string& rgba);
    // The four numbers of a colour text, or nothing when it does not have four.
    static std::optional<engine::Color> ParseRGBA(const std::string& rgba);
    // A colour as "r,g,b,a": at most 7 significant digits, "." as the decimal point in any locale.
    static std::string ColorToStringRGBA(engine::Color color);

    // World x, the screen height minus world y, and the rectangle's size times its world scale.
    static engine::Rect RectToScreenSpace(const engine::RectTransform& rect);
    static std::string IntToString(int value);
    static void EnableChildern(engine::GameObject* target);
    static void DisableChildern(engine::GameObject* target);
    static int TrueFalseBoolToZeroOne(bool value) { return value ? 1 : 0; }
    static bool ZeroOneToTrueFalseBool(int value) { return value == 1; }
    static int ShapeStarsNumberEnumToIntNumber(StarsNumber starsNumber);
    static StarsNumber IntNumberToShapeStarsNumberEnum(int starsNumber);
    static void SetSize(engine::RectTransform* trans, engine::Vector2 newSize);
    static void CopyRect(const engine::RectTransform* first, engine::RectTransform* second);
    static engine::Color GetRandomColor();
    static engine::Vector2 GetCentroid(const std::vector<engine::Vector2>& points);
};
