// VideoAd2, a stand-in for a video-ad network.
#pragma once
#include <string>

#include "engine/core/component.h"
#include "engine/core/routine.h"

// Stands for a video-ad network: its show routine waits a frame and shows nothing.
class VideoAd2 : public engine::Behaviour {
public:
    VideoAd2();

    std::string androidGameID;
    std::string iosGameID;
    bool testMode = false;

    void ShowVideoAd();
    engine::Routine VideoAdRoutine();

    // The routine the last ShowVideoAd started.
    engine::Coroutine lastVideoRoutine() const { return lastVideoRoutine_; }

private:
    engine::Coroutine lastVideoRoutine_;
};
