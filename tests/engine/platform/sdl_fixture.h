// The fixture of the SDL drawing tests: an off-screen target, its own asset folder, pixels read back.
#pragma once
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/all.h"
#include "engine/platform/sdl/draw_list_renderer.h"
#include "engine/platform/sdl/render_target.h"
#include "engine/platform/sdl/sdl_asset_loader.h"
#include "engine/platform/sdl/sdl_session.h"
#include "engine/render/asset_provider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"

namespace engine::test {

// An off-screen 320 x 180 target seen by a main camera of half-height 5 at the origin (18 pixels
// a world unit), an asset folder of its own, and a way to read pixels back.
class SdlFixture : public ::testing::Test {
protected:
    static constexpr int kWidth = 320, kHeight = 180;
    // The 10 is the height in world units that the camera sees, twice its half-height of 5, so 180
    // / 10 gives 18.
    static constexpr float kPixelsPerUnit = kHeight / 10.0f;

    // The folder name holds the process id and the test's name, so tests running side by side do
    // not share files. The target is opened before the caches and the drawer because they are
    // built on its renderer.
    SdlFixture()
        : folder_(std::filesystem::temp_directory_path() /
                  ("abjad_sdl_" + std::to_string(getpid()) + "_" +
                   std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()))),
          session_(false) {
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_ / "pictures");
        target_ = sdl::RenderTarget::OpenOffscreen(kWidth, kHeight);
        textures_ = std::make_unique<sdl::TextureCache>(target_->renderer(), folder_.string());
        text_ = std::make_unique<sdl::TextRenderer>(target_->renderer(), folder_.string());
        drawer_ = std::make_unique<sdl::DrawListRenderer>(target_->renderer(), *textures_, *text_);
        engine.SetScreenSize(kWidth, kHeight);
        engine.service<Assets>().SetLoader(std::make_shared<sdl::SdlAssetLoader>(*textures_));

        auto& cam = GameObject::Create("Main Camera");
        cam.tag = "MainCamera";
        cam.transform().localPosition = {0, 0, -10};
        camera = &cam.AddComponent<Camera>();
        camera->backgroundColor = Color::FromBytes(0, 0, 80);
    }
    ~SdlFixture() override {
        // The loader was built on textures_, which is destroyed before engine, so the engine has
        // to let go of it here.
        engine.service<Assets>().SetLoader(nullptr);
        std::error_code ec;
        // This form reports failure through ec instead of throwing out of a destructor.
        std::filesystem::remove_all(folder_, ec);
    }

    // Writes a plain-coloured PNG picture under the fixture's asset folder.
    void WritePicture(const std::string& key, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 255));
        // The key is a path below folder_. The constructor creates only pictures/, so a key in
        // another subfolder needs that folder made first.
        ASSERT_EQ(IMG_SavePNG(s, (folder_ / key).string().c_str()), 0);
        SDL_FreeSurface(s);
    }

    // Runs a frame before building the list, so the picture shows what the test changed since the
    // last call.
    void Render() {
        engine.Frame(1.0f / 60.0f);
        drawer_->Render(engine.service<DrawListBuilder>().Build(), kWidth, kHeight);
    }
    void Render(const DrawList& list) { drawer_->Render(list, kWidth, kHeight); }

    // The colour at a world point, as 0..255 components.
    SDL_Color PixelAtWorld(Vector2 world) {
        // World y grows upward and pixel y downward, hence the minus below: (0, 0) maps to pixel
        // (160, 90) and (1, 1) to (178, 72).
        return Pixel(static_cast<int>(kWidth / 2 + world.x * kPixelsPerUnit),
                     static_cast<int>(kHeight / 2 - world.y * kPixelsPerUnit));
    }
    SDL_Color Pixel(int x, int y) {
        Uint32 argb = 0;
        SDL_Rect r{x, y, 1, 1};
        SDL_RenderReadPixels(target_->renderer(), &r, SDL_PIXELFORMAT_ARGB8888, &argb, 4);
        // ARGB8888 is a packed 32-bit value with alpha in the top byte, so the shifts give the
        // same parts on either byte order.
        return {Uint8(argb >> 16), Uint8(argb >> 8), Uint8(argb), Uint8(argb >> 24)};
    }
    static bool Near(SDL_Color c, int r, int g, int b, int tolerance = 12) {
        // Alpha is not compared. With the default tolerance an expected 128 accepts 116 to 140.
        return std::abs(c.r - r) <= tolerance && std::abs(c.g - g) <= tolerance && std::abs(c.b - b) <= tolerance;
    }

    Engine engine;
    Camera* camera = nullptr;
    std::filesystem::path folder_;
    // Members are destroyed in reverse order: the drawer, the caches, the target, then the
    // session. Keep this order, so that whatever draws is gone before the renderer and the SDL
    // session it depends on.
    sdl::SdlSession session_;
    std::unique_ptr<sdl::RenderTarget> target_;
    std::unique_ptr<sdl::TextureCache> textures_;
    std::unique_ptr<sdl::TextRenderer> text_;
    std::unique_ptr<sdl::DrawListRenderer> drawer_;
};

inline std::string Describe(SDL_Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) + ")";
}

}  // namespace engine::test
