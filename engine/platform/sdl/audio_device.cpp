// AudioDevice: SDL's audio callback filled by the mixer, opened beside the first frame.
#include "engine/platform/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/core/debug.h"

namespace engine::sdl {

// A clip is decoded even when the device is closed, since `closed_` can only be read under the
// lock.
void DeviceMixer::StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) {
    // Outside the lock: the callback must not wait for a file to be decoded.
    if (clip) clip->EnsureDecoded();
    std::lock_guard hold(lock_);
    if (closed_) return;
    if (!started_ && clip) {
        started_ = true;
        Debug::Log("First sound \"" + clip->name + "\" at " + std::to_string(SDL_GetTicks64()) + " ms since start, " +
                   (opened_ ? "the device open" : "before the device opened"));
    }
    // Before the device opens nothing calls Mix, so a voice added here stays at its first sample
    // until the callback starts.
    mixer_.StartVoice(voice, std::move(clip), volume, loop);
}

void DeviceMixer::StopVoice(std::uint64_t voice) {
    std::lock_guard hold(lock_);
    mixer_.StopVoice(voice);
}

void DeviceMixer::SetVoiceVolume(std::uint64_t voice, float volume) {
    std::lock_guard hold(lock_);
    mixer_.SetVoiceVolume(voice, volume);
}

// Clears `closed_` too, so sounds are taken again when an opening succeeds after one that failed.
void DeviceMixer::Opened(int rate) {
    std::lock_guard hold(lock_);
    rate_ = rate;
    closed_ = false;
    opened_ = true;
}

void DeviceMixer::Closed() {
    std::lock_guard hold(lock_);
    closed_ = true;
    // A fresh mixer drops every voice at once, together with the clips they hold.
    mixer_ = Mixer{};
}

std::size_t DeviceMixer::voiceCount() {
    std::lock_guard hold(lock_);
    return mixer_.voiceCount();
}

void DeviceMixer::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* me = static_cast<DeviceMixer*>(self);
    std::lock_guard hold(me->lock_);
    // A frame is two floats, 8 bytes: a buffer of 8192 bytes asks for 1024 frames.
    me->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), me->rate_);
}

AudioDevice::AudioDevice() : mixer_(std::make_shared<DeviceMixer>()) {}

void AudioDevice::Open() {
    // `opener_` is tested first: while it is set, the opening thread may still be writing
    // `subsystem_`.
    if (opener_ || subsystem_) return;
    OpenHere();
}

void AudioDevice::OpenInBackground() {
    if (opener_ || subsystem_) return;
    auto run = [](void* self) {
        static_cast<AudioDevice*>(self)->OpenHere();
        return 0;
    };
    opener_ = SDL_CreateThread(run, "audio open", this);
    if (!opener_) OpenHere();  // no thread to be had: open it here rather than not at all
}

bool AudioDevice::WaitUntilOpen() {
    // SDL_WaitThread also frees the thread, so the handle is cleared below and a second call does
    // not wait on it again.
    if (opener_) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    return open();
}

void AudioDevice::OpenHere() {
    const std::uint64_t began = SDL_GetTicks64();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Debug::LogWarning(std::string("No sound: ") + SDL_GetError());
        mixer_->Closed();
        return;
    }
    // Set before the device is tried, so the destructor shuts the subsystem down even when no
    // device opens.
    subsystem_ = true;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &DeviceMixer::Callback;
    // A plain pointer: the mixer must outlive the device, which the destructor ensures by closing
    // the device first.
    want.userdata = mixer_.get();
    SDL_AudioSpec have{};
    // Only the rate may differ from what was asked; SDL converts the rest, so Callback can count
    // on float stereo.
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device) {
        Debug::LogWarning(std::string("No audio device (") + SDL_GetError() + ", " + std::to_string(SDL_GetTicks64() - began) +
                          " ms); the app stays silent");
        mixer_->Closed();
        return;
    }
    // SDL opens a device paused, so the mixer has the real rate before the first callback runs.
    mixer_->Opened(have.freq);
    device_ = device;
    SDL_PauseAudioDevice(device, 0);
    Debug::Log("Audio device open at " + std::to_string(have.freq) + " Hz after " +
               std::to_string(SDL_GetTicks64() - began) + " ms (" + std::to_string(SDL_GetTicks64()) + " ms since start)");
}

AudioDevice::~AudioDevice() {
    // The opening thread uses this object and may still set `device_`, so it must end before
    // anything is torn down.
    WaitUntilOpen();
    if (device_) SDL_CloseAudioDevice(device_);
    mixer_->Closed();
    if (subsystem_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

bool AudioDevice::paused() const { return device_ && SDL_GetAudioDeviceStatus(device_) == SDL_AUDIO_PAUSED; }

}  // namespace engine::sdl
