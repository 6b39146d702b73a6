// Saved tracing progress in the preference store.
#include "tracing/data_manager.h"

#include "core/root.h"
#include "engine/core/debug.h"
#include "engine/core/player_prefs.h"
#include "tracing/common_util.h"

namespace {

// Maps tracing progress to preference keys and back. Keys start with the writing kind currently in
// Root ("huruf" without a Root) and the shape's ID, so changing jenisMenulis switches which
// progress is read and written. Single-value savers write to disk at once, while SaveShapeResult
// sends a whole result as one batch. Readers check that the key exists first and supply their own
// default.
std::string ShapeKey(int ID) {
    Root* root = Root::instance();
    return "Shape-" + (root ? root->jenisMenulis : std::string("huruf")) + std::to_string(ID);
}

}  // namespace

std::string DataManager::GetPathStrKey(int shapeID, int from, int to) {
    return ShapeKey(shapeID) + "-Path-" + std::to_string(from) + "-" + std::to_string(to);
}
std::string DataManager::GetLockedStrKey(int ID) { return ShapeKey(ID) + "-isLocked"; }
std::string DataManager::GetStarsStrKey(int ID) { return ShapeKey(ID) + "-Stars"; }
std::string DataManager::GetMemoryStarsStrKey(int ID) { return ShapeKey(ID) + "-Memory-Stars"; }

// The mere presence of a memory result is enough, even one of zero stars, so a level once played
// stays open if the shape's own stars later drop.
bool DataManager::IsMemoryLevelOpen(int ID) {
    return GetShapeStars(ID) == StarsNumber::THREE || engine::PlayerPrefs::HasKey(GetMemoryStarsStrKey(ID));
}

void DataManager::SaveMemoryStars(int ID, StarsNumber stars) {
    engine::PlayerPrefs::SetInt(GetMemoryStarsStrKey(ID), CommonUtil::ShapeStarsNumberEnumToIntNumber(stars));
    engine::PlayerPrefs::Save();
}

// ZERO can mean never played or played without a star; only the key's presence tells them apart.
StarsNumber DataManager::GetMemoryStars(int ID) {
    const std::string key = GetMemoryStarsStrKey(ID);
    if (!engine::PlayerPrefs::HasKey(key)) return StarsNumber::ZERO;
    return CommonUtil::IntNumberToShapeStarsNumberEnum(engine::PlayerPrefs::GetInt(key));
}

// Stars, unlock and stroke colours go in one batch so that an interrupted save cannot keep some
// and lose others. Parts that are not set add no entry, leaving their stored values alone.
void DataManager::SaveShapeResult(const ShapeResult& result) {
    engine::Preferences::Batch batch;
    if (result.stars) batch.emplace_back(GetStarsStrKey(result.ID), CommonUtil::ShapeStarsNumberEnumToIntNumber(*result.stars));
    // An unlock is stored as 0, the value IsShapeLocked reads as open.
    if (result.unlockID) batch.emplace_back(GetLockedStrKey(*result.unlockID), CommonUtil::TrueFalseBoolToZeroOne(false));
    for (const StrokeColour& s : result.strokes)
        batch.emplace_back(GetPathStrKey(result.ID, s.from, s.to), CommonUtil::ColorToStringRGBA(s.color));
    engine::PlayerPrefs::SaveBatch(batch);
}

// Stores the number as given, without comparing it to the saved one, so a lower result replaces a
// higher.
void DataManager::SaveShapeStars(int ID, StarsNumber stars) {
    engine::PlayerPrefs::SetInt(GetStarsStrKey(ID), CommonUtil::ShapeStarsNumberEnumToIntNumber(stars));
    engine::PlayerPrefs::Save();
}

StarsNumber DataManager::GetShapeStars(int ID) {
    std::string key = GetStarsStrKey(ID);
    if (!engine::PlayerPrefs::HasKey(key)) return StarsNumber::ZERO;
    return CommonUtil::IntNumberToShapeStarsNumberEnum(engine::PlayerPrefs::GetInt(key));
}

void DataManager::SaveShapePathColor(int ID, int from, int to, engine::Color color) {
    engine::PlayerPrefs::SetString(GetPathStrKey(ID, from, to), CommonUtil::ColorToStringRGBA(color));
    engine::PlayerPrefs::Save();
}

engine::Color DataManager::GetShapePathColor(int ID, int from, int to) {
    std::string key = GetPathStrKey(ID, from, to);
    if (!engine::PlayerPrefs::HasKey(key)) return engine::Color::white();
    std::string text = engine::PlayerPrefs::GetString(key);
    // Parses directly because StringRGBAToColor would turn an empty text into transparent black.
    if (auto color = CommonUtil::ParseRGBA(text)) return *color;
    // Not a text these operations write: a stroke shown white beats an invisible or lost one.
    engine::Debug::LogWarning("DataManager: stored colour '" + text + "' under " + key + " is unreadable; using white");
    return engine::Color::white();
}

bool DataManager::IsShapeLocked(int ID) {
    // A parent may open every letter from the start; the saved locks stay for when it is switched off.
    if (Root* root = Root::instance(); root && root->allLettersOpen) return false;
    std::string key = GetLockedStrKey(ID);
    // A shape with no saved status counts as locked, so opening one takes an explicit 0.
    if (!engine::PlayerPrefs::HasKey(key)) return true;
    return CommonUtil::ZeroOneToTrueFalseBool(engine::PlayerPrefs::GetInt(key));
}

void DataManager::SaveShapeLockedStatus(int ID, bool isLocked) {
    engine::PlayerPrefs::SetInt(GetLockedStrKey(ID), CommonUtil::TrueFalseBoolToZeroOne(isLocked));
    engine::PlayerPrefs::Save();
}

// Does not go through the key builders, so the reset is not limited to the current writing kind.
void DataManager::ResetGame() {
    engine::PlayerPrefs::DeleteAll();
    engine::PlayerPrefs::Save();
}
