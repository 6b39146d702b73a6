// The SDL platform's run loop. It implements: a window or an off-screen target drawn with SDL_Renderer
// (pictures through SDL_image, text through SDL_ttf), mouse, touch and keys (Escape is the back key), sound
// through SDL's audio device, screenshots, and the script and tour runners on a fixed step. Not yet:
// opening web addresses (OpenURL only logs), real ad networks (the ads SDK is our own placeholder), and
// mobile or web builds (the platform always reports Desktop).
#include "engine/platform/sdl/sdl_app.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <iostream>
#include <memory>

#include "engine/audio/audio_service.h"
#include "engine/audio/silent_audio_backend.h"
#include "engine/core/debug.h"
#include "engine/platform/script/script_runner.h"
#include "engine/platform/script/tour_runner.h"
#include "engine/platform/sdl/audio_device.h"
#include "engine/platform/sdl/draw_list_renderer.h"
#include "engine/platform/sdl/frame_pacer.h"
#include "engine/platform/sdl/frame_presenter.h"
#include "engine/platform/sdl/heap_release.h"
#include "engine/platform/sdl/minimise_pause.h"
#include "engine/platform/sdl/render_target.h"
#include "engine/platform/sdl/sdl_asset_loader.h"
#include "engine/platform/sdl/sdl_input.h"
#include "engine/platform/sdl/sdl_session.h"
#include "engine/render/draw_list_builder.h"
#include "engine/ui/canvas.h"
#ifdef __EMSCRIPTEN__
#include "engine/platform/web/browser_app.h"
#endif

namespace engine::sdl {

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr double kHeadlessDefaultSeconds = 3.0;

// Everything a run on SDL holds, in the order it must be torn down.
class SdlRun : public ScriptHost {
public:
    SdlRun(Engine& engine, std::unique_ptr<RenderTarget> target, const std::string& assetFolder)
        : engine_(engine),
          target_(std::move(target)),
          textures_(target_->renderer(), assetFolder),
          text_(target_->renderer(), assetFolder),
          drawer_(target_->renderer(), textures_, text_),
          presenter_(*target_, drawer_) {
        engine_.service<Assets>().SetLoader(std::make_shared<SdlAssetLoader>(textures_));
        // Off screen there is no sound device: a clip is read when the game first times it.
        engine_.service<Assets>().OpenClipsWhenAsked(!target_->window());
        drawer_.DrawRunsOnto([this] { return target_->drawnSurface(); });
        if (!engine_.appHooks().cachePath.empty()) textures_.SetRasterCache(engine_.appHooks().cachePath + "/pictures");
        // A new screen: the last one's pictures make room, so screens after screens do not pile up.
        sceneLoaded_ = engine_.sceneLoaded().AddListener([this](Scene&) {
            textures_.TrimTo(TextureCache::kDefaultBudget / 2);
            drawer_.NewScreen();
            ReleaseFreedMemory();
        });
        Resized();
        // Canvas units are the pictures' own pixels: draw them at the screen's pixels per unit.
        textures_.SetRasterScale(std::min(target_->width() / Canvas::kReferenceWidth, target_->height() / Canvas::kReferenceHeight));
    }
    ~SdlRun() override {
        engine_.sceneLoaded().RemoveListener(sceneLoaded_);
        engine_.service<Assets>().SetLoader(nullptr);
    }

    Engine& engine() override { return engine_; }
    float step() const override { return kStep; }

    // Fixed step; a window also shows what changed in every frame.
    void RunFrame() override {
        if (!StepUnshown()) return;
        if (target_->window())
            pacer_.Note(ShowIfChanged());
        else if (!firstShown_)
            Show();
    }

    // A fixed step whose picture is not drawn: a browser shows only the last step of a display frame.
    bool StepUnshown() {
        PumpEvents();
        if (engine_.quitRequested()) return false;
        engine_.Frame(kStep);
        return true;
    }

    // Seconds a loop of RunFrame calls may sleep now (0: run the next frame).
    double SecondsToSleep() { return pacer_.SleepFor([&] { return engine_.SecondsUntilDue(); }); }

    bool SaveScreenshot(const std::string& path, std::string& error) override {
        Draw();
        bool ok = target_->SaveScreenshot(path, error);
        if (target_->window()) target_->Present();
        presenter_.Invalidate();
        return ok;
    }

    void PumpEvents() {
        if (!target_->window()) return;
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT &&
                (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED || e.window.event == SDL_WINDOWEVENT_RESIZED))
                Resized();
            if (e.type == SDL_WINDOWEVENT || e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET)
                presenter_.Invalidate();
            if (e.type == SDL_WINDOWEVENT) minimise_.Note(e.window.event);
            if (input_.Handle(e, engine_)) engine_.RequestQuit();
        }
    }

    // Real time, a frame a tick (about 60 a second), and one sooner when input arrives between
    // ticks. A still screen runs no frames: the loop sleeps until input arrives or the engine's next
    // timer or animation is due, and the time slept passes on the engine's clocks before the frame
    // that wakes it.
    void RunRealTime(std::optional<double> seconds, AudioDevice* audio = nullptr) {
        const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
        auto since = [&](Uint64 from) { return static_cast<double>(SDL_GetPerformanceCounter() - from) / frequency; };
        const Uint64 start = SDL_GetPerformanceCounter();
        Uint64 last = start;
        double elapsed = 0;
        float dt = kStep;
        while (!engine_.quitRequested()) {
            PumpEvents();
            if (minimise_.minimised()) {
                // No frames and no sound until the window is back, and the time away is not played.
                constexpr int kMinimisedWaitMs = 200;
                minimise_.Hold(audio, [&] {
                    SDL_WaitEventTimeout(nullptr, kMinimisedWaitMs);
                    PumpEvents();
                }, [&] { return engine_.quitRequested(); });
                last = SDL_GetPerformanceCounter();
                dt = kStep;
                continue;
            }
            if (engine_.quitRequested()) break;
            pacer_.NoteFrameStart(since(start));
            engine_.Frame(dt);
            pacer_.Note(ShowIfChanged());
            elapsed += dt;
            if (seconds && elapsed >= *seconds) break;
            double sleep = SecondsToSleep();
            if (seconds) sleep = std::min(sleep, *seconds - elapsed);
            if (sleep > 0) {
                // Until the deadline, counted from the moment the engine's clock stands at.
                while (SDL_WaitEventTimeout(nullptr, WaitMs(sleep - since(last))) == 0 && since(last) < sleep) {
                }
                const double away = since(last);
                last = SDL_GetPerformanceCounter();
                const double idle = std::max(0.0, away - kStep);
                engine_.PassIdleTime(idle);
                elapsed += idle;
                dt = static_cast<float>(away - idle);
                continue;
            }
            WaitForTickOrInput([&] { return since(start); });
            dt = static_cast<float>(since(last));
            last = SDL_GetPerformanceCounter();
        }
    }

    // Until the next tick, or until input arrives: a touch is read and drawn the moment it comes, not
    // a frame later. The frame it wakes runs with the real time since the last one.
    template <typename Now>
    void WaitForTickOrInput(Now&& now) {
        for (;;) {
            const bool waiting = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0;
            const double wait = pacer_.WaitBeforeNextFrame(now(), kStep, waiting);
            if (wait <= 0) return;
            if (waiting) {
                SDL_Delay(static_cast<Uint32>(std::ceil(wait * 1000.0)));
                return;
            }
            // Whole milliseconds, rounded down: the tick is not overslept by more than one.
            SDL_WaitEventTimeout(nullptr, std::max(1, static_cast<int>(wait * 1000.0)));
        }
    }

    void RunFixed(double seconds) {
        auto frames = static_cast<long long>(std::ceil(seconds / kStep - 1e-4));
        for (long long i = 0; i < frames && !engine_.quitRequested(); ++i) RunFrame();
    }

private:
    void Resized() {
        target_->Refresh();
        input_.SetGeometry(target_->scaleX(), target_->scaleY(), target_->width(), target_->height());
        if (target_->width() != engine_.screenWidth() || target_->height() != engine_.screenHeight())
            engine_.SetScreenSize(target_->width(), target_->height());
    }

    void Draw() { drawer_.Render(engine_.service<DrawListBuilder>().Build(), target_->width(), target_->height()); }

    // Draws and presents what changed since the last picture shown; false when nothing did.
    bool ShowIfChanged() {
        if (!presenter_.Show(engine_.service<DrawListBuilder>().Build())) return false;
        NoteFirstFrame();
        return true;
    }

    // A wait in whole milliseconds, rounded up so that the deadline has passed when it ends.
    static int WaitMs(double seconds) {
        constexpr double kLongestWait = 10.0;  // waits far ahead go in pieces
        return static_cast<int>(std::ceil(std::clamp(seconds, 0.0, kLongestWait) * 1000.0));
    }

    void NoteFirstFrame() {
        if (!firstShown_) {
            firstShown_ = true;
            Debug::Log("First frame presented");
        }
    }

    void Show() {
        Draw();
        target_->Present();
        presenter_.Invalidate();
        NoteFirstFrame();
    }

    Engine& engine_;
    std::unique_ptr<RenderTarget> target_;
    TextureCache textures_;
    TextRenderer text_;
    DrawListRenderer drawer_;
    FramePresenter presenter_;
    SdlInput input_;
    FramePacer pacer_;
    bool firstShown_ = false;
    Event<Scene&>::Id sceneLoaded_{};
    MinimisePause minimise_;
};

RenderTarget::Renderer RendererFor(const LaunchOptions& options) {
    if (options.renderer == "software") return RenderTarget::Renderer::Software;
    if (options.renderer == "accelerated") return RenderTarget::Renderer::Accelerated;
    return RenderTarget::Renderer::Auto;
}

int RunScript(SdlRun& run, const std::string& source) {
    ScriptRunner runner(run);
    if (source == "-") {
        runner.Run(std::cin, std::cout);
        return 0;
    }
    std::ifstream in(source);
    if (!in) {
        std::cerr << "abjad: cannot read the script " << source << "\n";
        return 2;
    }
    runner.Run(in, std::cout);
    return 0;
}

}  // namespace

int RunApp(Engine& engine, const LaunchOptions& options, const std::string& firstScene, const std::string& assetFolder) {
    MapLargeBuffersApart();
    auto session = std::make_unique<SdlSession>(!options.headless);
    if (!session->ok()) return 1;
    auto target = options.headless ? RenderTarget::OpenOffscreen(options.width, options.height)
                                   : RenderTarget::OpenWindow(options.width, options.height, "Abjad", RendererFor(options));
    if (!target) return 1;
    auto owned = std::make_unique<SdlRun>(engine, std::move(target), assetFolder);
    SdlRun& run = *owned;
#ifdef __EMSCRIPTEN__
    if (!options.headless) {
        web::RunInBrowser(engine, firstScene, std::move(session), std::move(owned),
                          {[&run] { return run.SecondsToSleep(); }, [&run] { run.StepUnshown(); }});
        return 0;
    }
#endif
    std::unique_ptr<AudioDevice> audio;
    if (!options.headless && session->audio()) {
        // Opens beside the first frame; sounds started before it opens wait and play from their start.
        audio = std::make_unique<AudioDevice>();
        Audio::SetBackend(audio->backend());
        audio->OpenInBackground();
    } else {
        // Without a device no sound is heard, and none is remembered: a long scripted run stays flat.
        Audio::SetBackend(std::make_shared<SilentAudioBackend>());
    }

    engine.Boot(firstScene);
    int code = 0;
    if (!options.tour.empty()) {
        auto steps = LoadTourFolder(assetFolder + "/tour");
        TourResult result = RunTour(run, steps, options.tour);
        std::cout << "tour: " << result.screenshots << " screenshots in " << options.tour << ", " << result.errors
                  << " errors (see tour.log)" << std::endl;
        code = result.errors == 0 ? 0 : 1;
    } else if (!options.script.empty()) {
        code = RunScript(run, options.script);
    } else if (options.headless) {
        run.RunFixed(options.seconds.value_or(kHeadlessDefaultSeconds));
    } else {
        run.RunRealTime(options.seconds, audio.get());
    }
    if (!options.screenshot.empty()) {
        std::string why;
        if (!run.SaveScreenshot(options.screenshot, why)) {
            Debug::LogError("Cannot write the screenshot: " + why);
            if (code == 0) code = 1;
        }
    }
    engine.prefs().Flush();
    return code;
}

}  // namespace engine::sdl
