// SdlSession: SDL and its picture and font libraries for the life of the object.
#pragma once

namespace engine::sdl {

// SDL, its picture and font libraries, started for the life of this object. Video is started and
// sound wanted only for a window (AudioDevice starts SDL's audio); a headless run draws with the
// software renderer alone.
class SdlSession {
public:
    explicit SdlSession(bool withWindow);
    ~SdlSession();
    SdlSession(const SdlSession&) = delete;
    SdlSession& operator=(const SdlSession&) = delete;

    bool ok() const { return ok_; }
    bool audio() const { return audio_; }

private:
    bool ok_ = false;
    bool audio_ = false;
    bool ttf_ = false;
};

}  // namespace engine::sdl
