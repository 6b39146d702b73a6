// VideoAd2: the show routine of the video-ad stand-in.
#include "ads/video_ad2.h"

VideoAd2::VideoAd2() {
    ExposeRoutine("VideoAdRoutine", [this] { return VideoAdRoutine(); });
}

void VideoAd2::ShowVideoAd() { lastVideoRoutine_ = StartCoroutine("VideoAdRoutine"); }

engine::Routine VideoAd2::VideoAdRoutine() { co_await engine::NextFrame{}; }
