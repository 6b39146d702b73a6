// Tests of clips opened only when asked: the assets hand them out unread, and the first ask of a
// length or of samples reads them once, with silence for what cannot be read.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/all.h"
#include "engine/render/asset_provider.h"

using namespace engine;

namespace {

// Gives "voice/short.wav" as a quarter of a second at 8000 a second; anything else cannot be read.
struct CountingLoader : AssetLoader {
    int opened = 0;
    SpritePtr LoadSprite(const std::string&) override { return nullptr; }
    AudioClipPtr LoadClip(const std::string& key) override {
        ++opened;
        if (key != "voice/short.wav") return nullptr;
        auto c = std::make_shared<AudioClip>();
        c->name = "short";
        c->sampleRate = 8000;
        c->samples.assign(2000, 0.25f);
        return c;
    }
};

TEST(DeferredClips, AClipIsReadOnceWhenFirstAskedAndWhatCannotBeReadIsASecondOfSilence) {
    Engine engine;
    auto loader = std::make_shared<CountingLoader>();
    Assets& assets = engine.service<Assets>();
    assets.SetLoader(loader);
    assets.OpenClipsWhenAsked(true);
    AudioClipPtr voice = assets.Clip("voice/short.wav");
    AudioClipPtr missing = assets.Clip("voice/none.wav");
    EXPECT_EQ(loader->opened, 0) << "nothing is read until asked";
    EXPECT_EQ(voice->name, "short");
    EXPECT_FLOAT_EQ(voice->length(), 0.25f);
    voice->EnsureDecoded();
    EXPECT_EQ(voice->sampleRate, 8000);
    EXPECT_EQ(voice->samples.size(), 2000u);
    EXPECT_EQ(loader->opened, 1) << "read once";
    missing->EnsureDecoded();
    EXPECT_FLOAT_EQ(missing->length(), 1.0f);
    EXPECT_EQ(loader->opened, 2);

    // A clip asked for after its loader is gone is silent, not a dangling read.
    AudioClipPtr late = assets.Clip("voice/later.wav");
    assets.SetLoader(nullptr);
    loader.reset();
    EXPECT_FLOAT_EQ(late->length(), 1.0f);

    // Read at once, as before, where sounds can be heard.
    auto eager = std::make_shared<CountingLoader>();
    assets.SetLoader(eager);
    assets.OpenClipsWhenAsked(false);
    assets.Clip("voice/other.wav");
    EXPECT_EQ(eager->opened, 1);
}

}  // namespace
