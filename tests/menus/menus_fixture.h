// The fixture of the menu tests: small scenes with the application object and a fader.
#pragma once
#include <string>
#include <vector>

#include "core/root.h"
#include "engine/audio/audio_source.h"
#include "engine/core/all.h"
#include "engine/platform/headless/headless_platform.h"
#include "engine/render/asset_provider.h"
#include "core/object_names.h"
#include "navigation/scene_fader.h"
#include "scenes/root_template.h"
#include "support/app_fixture.h"

// An engine with the application object and a bare fader in every fixture scene, so each
// controller can be tested on a small scene of its own.
struct MenusFixture : support::AppFixture {
    // A scene with the application object, the fader and whatever `extra` adds.
    void Scene(const std::string& name, std::function<void()> extra = {}) { SceneWithRoot(name, std::move(extra)); }

    // Whether a channel of the application object plays the clip of that asset key now.
    bool IsPlaying(const std::string& key) {
        const auto clip = engine::LoadClip(key);
        for (auto* s : root().gameObject().GetComponents<engine::AudioSource>())
            if (s->isPlaying() && s->clip == clip) return true;
        return false;
    }
    // The asset key of the music channel's clip, among the two pieces.
    std::string MusicPiece() {
        for (const char* key : {"music/menu.wav", "music/game.wav"})
            if (music().clip == engine::LoadClip(key)) return key;
        return "?";
    }
    // The music channel is the first source of the application object.
    engine::AudioSource& music() { return *root().gameObject().GetComponent<engine::AudioSource>(); }
};
