// AudioDevice: the SDL audio device and the mixer behind its lock.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"

namespace engine::sdl {

// The mixer behind the device lock: the engine calls it on the main thread, the device's
// callback pulls samples on its own thread.
class DeviceMixer : public AudioBackend {
public:
    void StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) override;
    void StopVoice(std::uint64_t voice) override;
    void SetVoiceVolume(std::uint64_t voice, float volume) override;

    void Attach(std::uint32_t device) { device_ = device; }
    static void Callback(void* self, std::uint8_t* stream, int bytes);

    int rate = 48000;

private:
    Mixer mixer_;
    std::uint32_t device_ = 0;
};

// One SDL audio device playing float stereo. Without a device everything stays silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool open() const { return device_ != 0; }
    // A paused device plays nothing and asks the mixer for nothing; its voices wait where they were.
    void SetPaused(bool paused);
    // The backend to give the engine; valid even when no device opened.
    std::shared_ptr<DeviceMixer> backend() const { return mixer_; }

private:
    std::shared_ptr<DeviceMixer> mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace engine::sdl
