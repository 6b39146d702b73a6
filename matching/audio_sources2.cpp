// The one surviving keeper of shared audio players.
#include "matching/audio_sources2.h"

#include "core/instance_slot.h"
#include "engine/core/game_object.h"

// Collects the audio sources of its object into one list, but only in the copy that wins the claim
// to be the persistent instance.
AudioSources2* AudioSources2::instance() { return app::InstanceOf<AudioSources2>().get(); }

void AudioSources2::Awake() {
    if (!app::ClaimPersistentInstance(*this)) return;
    audioSources.clear();
    for (auto* source : gameObject().GetComponents<engine::AudioSource>()) audioSources.emplace_back(source);
}
