// AudioDevice: the SDL audio device and the mixer behind its lock.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "engine/audio/audio_backend.h"
#include "engine/audio/mixer.h"

struct SDL_Thread;

namespace engine::sdl {

// The mixer behind a lock: the engine calls it on the main thread, the device's callback pulls
// samples on its own thread. Voices started before the device opens wait and play from their start.
class DeviceMixer : public AudioBackend {
public:
    void StartVoice(std::uint64_t voice, AudioClipPtr clip, float volume, bool loop) override;
    void StopVoice(std::uint64_t voice) override;
    void SetVoiceVolume(std::uint64_t voice, float volume) override;

    static void Callback(void* self, std::uint8_t* stream, int bytes);

    // The device runs at `rate` from now on.
    void Opened(int rate);
    // There is no device (or no more): what plays is let go, and later sounds are dropped.
    void Closed();
    std::size_t voiceCount();

private:
    std::mutex lock_;
    Mixer mixer_;
    int rate_ = 48000;
    bool closed_ = false;
    bool opened_ = false;
    bool started_ = false;  // the first sound is logged, to show it does not wait for the device
};

// One SDL audio device playing float stereo. Nothing opens until Open or OpenInBackground;
// without a device everything stays silent.
class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts SDL's audio and opens the device now (the browser, inside a tap).
    void Open();
    // The same on a thread of its own: probing the sound system takes tens of milliseconds, which
    // the first frame does not wait for.
    void OpenInBackground();
    // Waits for an opening in the background to end; whether a device is open.
    bool WaitUntilOpen();

    bool open() const { return device_.load() != 0; }
    // A paused device plays nothing and asks the mixer for nothing; its voices wait where they were.
    void SetPaused(bool paused);
    // Whether an open device is paused now.
    bool paused() const;
    // The backend to give the engine; valid before the device opens and when none opens.
    std::shared_ptr<DeviceMixer> backend() const { return mixer_; }

private:
    void OpenHere();

    std::shared_ptr<DeviceMixer> mixer_;
    // An SDL thread rather than a std::thread: SDL frees what it keeps per thread only for its own.
    SDL_Thread* opener_ = nullptr;
    std::atomic<std::uint32_t> device_{0};
    bool subsystem_ = false;
};

}  // namespace engine::sdl
