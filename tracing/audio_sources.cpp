// The shared audio object: single instance, channels, bubble sound.
#include "tracing/audio_sources.h"

#include "core/instance_slot.h"
#include "engine/core/game_object.h"
#include "tracing/common_util.h"

// Keeps the shared audio object and its numbered channels. Awake must win the instance slot before
// it collects the channels, in component order, and PlayBubbleSFX then borrows only the volume of
// channel 1.
AudioSources::AudioSources() = default;

AudioSources* AudioSources::instance() { return app::InstanceOf<AudioSources>().get(); }

void AudioSources::Awake() {
    // An object that does not get the slot stops here and collects no channels.
    if (!app::ClaimPersistentInstance(*this)) return;
    audioSources.clear();
    for (auto* source : gameObject().GetComponents<engine::AudioSource>()) audioSources.emplace_back(source);
}

engine::AudioSource* AudioSources::Channel(int index) const {
    if (index < 0 || index >= static_cast<int>(audioSources.size())) return nullptr;
    return audioSources[static_cast<std::size_t>(index)].get();
}

void AudioSources::PlayBubbleSFX() {
    engine::AudioSource* effects = Channel(1);
    if (!bubbleSFX || !effects) return;
    // Plays on a temporary source of its own, so whatever channel 1 is playing goes on.
    CommonUtil::PlayOneShotClipAt(bubbleSFX, engine::Vector3::zero(), effects->volume);
}
