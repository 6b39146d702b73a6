// AudioDevice: SDL's audio callback filled by the mixer.
#include "engine/platform/sdl/audio_device.h"

#include <SDL.h>

#include <string>

#include "engine/core/debug.h"

namespace engine::sdl {

namespace {

// Holds the device lock for one call; with no device there is no callback to race with.
class DeviceLock {
public:
    explicit DeviceLock(std::uint32_t device) : device_(device) {
        if (device_) SDL_LockAudioDevice(device_);
    }
    ~DeviceLock() {
        if (device_) SDL_UnlockAudioDevice(device_);
    }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

private:
    std::uint32_t device_;
};

}  // namespace

void DeviceMixer::StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) {
    // Outside the lock: the callback must not wait for a file to be decoded.
    if (clip) clip->EnsureDecoded();
    DeviceLock lock(device_);
    mixer_.StartVoice(voice, std::move(clip), volume, loop);
}

void DeviceMixer::StopVoice(std::uint64_t voice) {
    DeviceLock lock(device_);
    mixer_.StopVoice(voice);
}

void DeviceMixer::SetVoiceVolume(std::uint64_t voice, float volume) {
    DeviceLock lock(device_);
    mixer_.SetVoiceVolume(voice, volume);
}

void DeviceMixer::Callback(void* self, std::uint8_t* stream, int bytes) {
    auto* me = static_cast<DeviceMixer*>(self);
    me->mixer_.Mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(2 * sizeof(float)), me->rate);
}

AudioDevice::AudioDevice() : mixer_(std::make_shared<DeviceMixer>()) {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) return;
    SDL_AudioSpec want{};
    want.freq = 48000;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    want.callback = &DeviceMixer::Callback;
    want.userdata = mixer_.get();
    SDL_AudioSpec have{};
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (!device_) {
        Debug::LogWarning(std::string("No audio device (") + SDL_GetError() + "); the app stays silent");
        return;
    }
    mixer_->rate = have.freq;
    mixer_->Attach(device_);
    SDL_PauseAudioDevice(device_, 0);
}

AudioDevice::~AudioDevice() {
    if (!device_) return;
    SDL_CloseAudioDevice(device_);
    mixer_->Attach(0);
}

void AudioDevice::SetPaused(bool paused) {
    if (device_) SDL_PauseAudioDevice(device_, paused ? 1 : 0);
}

}  // namespace engine::sdl
