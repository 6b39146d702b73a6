// The play-test fixture: the app's real scenes on the headless platform, driven by taps.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/audio/audio_service.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/recording_audio_backend.h"
#include "engine/core/all.h"
#include "engine/core/find.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/asset_provider.h"
#include "engine/platform/script/scene_query.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "navigation/scene_fader.h"
#include "scenes/all_scenes.h"
#include "support/app_fixture.h"

// The app's real scenes on the headless platform, driven by taps on objects found by name.
struct MenuPlay : support::AppFixture {
    MenuPlay() { RegisterAllScenes(engine.registry()); }

    // Boots a screen with the consent already given, as on every start after the first.
    void Open(const std::string& scene, bool consentGiven = true) {
        if (consentGiven) engine.prefs().SetInt("GDPR", 123);
        engine.Boot(scene);
        platform.Frames(2);
    }

    // The game selection with a seeded question order, then a tap on one of its cards; false when
    // the card is not there.
    bool TapCardSeeded(const std::string& card, std::uint32_t seed) {
        Open("PilihPermainan");
        engine.random().Seed(seed);
        return Tap(card);
    }

    engine::RecordingAudioBackend& audio() {
        return dynamic_cast<engine::RecordingAudioBackend&>(engine::Audio::backend());
    }

    bool Shown(const std::string& name) { return engine::GameObject::Find(name) != nullptr; }
    std::string TextOf(const std::string& name) {
        auto* go = engine::GameObject::Find(name);
        auto* t = go ? go->GetComponentInChildren<engine::Text>() : nullptr;
        return t ? t->text : "<none>";
    }
    engine::SpritePtr PictureOf(const std::string& name) {
        auto* go = engine::GameObject::Find(name);
        auto* image = go ? go->GetComponentInChildren<engine::Image>() : nullptr;
        return image ? image->sprite : nullptr;
    }
    // Whether a channel of the application object plays the clip of that asset key now.
    bool IsPlaying(const std::string& key) {
        const auto clip = engine::LoadClip(key);
        for (auto* s : root().gameObject().GetComponents<engine::AudioSource>())
            if (s->isPlaying() && s->clip == clip) return true;
        return false;
    }
    engine::AudioSource& music() { return *root().gameObject().GetComponent<engine::AudioSource>(); }
    bool MusicIs(const std::string& key) { return music().clip == engine::LoadClip(key) && music().isPlaying(); }

    // The centre of an object's rectangle in screen pixels.
    static engine::Vector2 ScreenPointOf(const engine::GameObject& go) { return engine::SceneQuery::ScreenCentre(go); }
    // Taps the active object of that name where it is on screen; false when it is not there.
    bool Tap(const std::string& name) {
        auto* go = engine::GameObject::Find(name);
        if (!go) return false;
        platform.Tap(ScreenPointOf(*go));
        return true;
    }
    // Opens the options on the menu, presses one of its switches and closes them again (the
    // menu reloads); false when a part was missing or the menu did not come back.
    bool SwitchInOptions(const std::string& button) {
        return Tap("OptionsPress") && Tap(button) && Tap("CloseButton") && WaitFor("Menu", 3);
    }
    // Letter and object names started so far.
    std::vector<std::string> Spoken() {
        std::vector<std::string> out;
        for (auto& c : audio().Started())
            if (c.rfind("huruf_", 0) == 0 || c.rfind("objek_", 0) == 0) out.push_back(c);
        return out;
    }
};
