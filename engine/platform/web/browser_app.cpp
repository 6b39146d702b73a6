// The browser run: fixed steps per display frame, the start tap that boots the app and its sound, the probes.
#include "engine/platform/web/browser_app.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>
#include <malloc.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "engine/audio/audio_service.h"
#include "engine/core/application.h"
#include "engine/core/centre_line.h"
#include "engine/core/debug.h"
#include "engine/core/engine_internal.h"
#include "engine/core/scene.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/script/scene_query.h"
#include "engine/platform/script/script_commands.h"
#include "engine/platform/script/script_runner.h"
#include "engine/platform/sdl/audio_device.h"
#include "engine/platform/web/console_log.h"
#include "engine/platform/web/page_bridge.h"
#include "engine/platform/web/tab_lock.h"
#include "engine/render/draw_list_builder.h"
#include "engine/platform/sdl/view_transform.h"

namespace engine::web {

namespace {

// Frames are fixed steps; a slow or fast display runs as many as real time asks, a few at most.
constexpr int kMostStepsPerCallback = 4;
// A still screen still runs a frame this often, so a page that waits for engine frames (its tests,
// the probes) sees them come; four a second leave the main thread as good as idle.
constexpr double kLongestStill = 0.25;

struct BrowserApp {
    BrowserApp(Engine& e, std::string scene, std::unique_ptr<sdl::SdlSession> s, std::unique_ptr<ScriptHost> h, BrowserRun r)
        : engine(e), firstScene(std::move(scene)), session(std::move(s)), host(std::move(h)), run(std::move(r)) {}

    Engine& engine;
    std::string firstScene;
    std::unique_ptr<sdl::SdlSession> session;
    std::unique_ptr<ScriptHost> host;
    BrowserRun run;
    double wakeAt = -1;  // while the screen stands still: when the engine next has work
    std::unique_ptr<sdl::AudioDevice> audio;
    bool started = false;
    bool ended = false;
    double lastSeconds = 0;
    double owed = 0;
    std::uint64_t savesSynced = 0;
    bool frameSignalled = false;
    std::uint64_t framesRun = 0;
    bool backReleasePending = false;
    bool paused = false;
    bool heldByTest = false;  // the page's tests run the frames themselves ("hold", "step")
    SafeMargins cssInsets;    // the page's safe-area insets, in CSS pixels

    // The insets in the engine's pixels, which may differ from CSS pixels by the device's ratio.
    void ApplyInsets() {
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
        const float toPixels = cssWidth > 0 ? static_cast<float>(engine.screenWidth() / cssWidth) : 1.0f;
        engine.SetSafeMargins({cssInsets.left * toPixels, cssInsets.right * toPixels, cssInsets.top * toPixels,
                               cssInsets.bottom * toPixels});
    }

    void Back() {
        if (!started || ended || backReleasePending) return;
        engine.input().Queue({InputEvent::Kind::KeyDown, {}, 0, KeyCode::Escape});
        backReleasePending = true;
    }

    void Start() {
        if (started || ended) return;
        started = true;
        if (session->audio()) {
            audio = std::make_unique<sdl::AudioDevice>();
            audio->Open();
            if (audio->open()) Audio::SetBackend(audio->backend());
        }
        engine.Boot(firstScene);
        lastSeconds = emscripten_get_now() / 1000.0;
        owed = host->step();
    }

    // A still screen runs no frames (the page's main thread stays idle) until input comes or the
    // engine's next timer or animation is due; the time it stood still passes on the engine's clocks.
    bool StandingStill(double now) {
        if (wakeAt < 0) return false;
        SDL_PumpEvents();
        const bool input = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0 ||
                           engine.input().hasPending() || backReleasePending;
        if (!input && now < wakeAt) return true;
        wakeAt = -1;
        const double still = now - lastSeconds - host->step();
        if (still > 0) {
            engine.PassIdleTime(still);
            lastSeconds += still;
        }
        return false;
    }

    // Hidden or held upright (the page says which): no frames run and none are owed afterwards.
    bool HeldStill(double now) {
        if (paused || heldByTest) lastSeconds = now;
        return paused || heldByTest;
    }

    // A test's own frames, one fixed step each, whatever the time: a trace then takes as long in
    // the game however slow the machine is.
    std::string Step(const std::string& rest) {
        int count = std::atoi(rest.c_str());
        if (!heldByTest || !started || count < 1 || count > 600) return "error: step needs hold 1 first and a count from 1 to 600";
        for (int i = 0; i < count && !ended; ++i) {
            ApplyInsets();
            host->RunFrame();
            ++framesRun;
            AfterFrames();
        }
        return "ok " + std::to_string(framesRun);
    }

    void Tick() {
        if (!started || ended) return;
        double now = emscripten_get_now() / 1000.0;
        if (HeldStill(now)) return;
        if (StandingStill(now)) return;
        ApplyInsets();
        // A hidden tab gets no frames; coming back does not replay the time it was away.
        owed = std::min(owed + (now - lastSeconds), kMostStepsPerCallback * static_cast<double>(host->step()));
        lastSeconds = now;
        int steps = 0;
        for (double left = owed; left >= host->step() * 0.999; left -= host->step()) ++steps;
        for (; steps > 0 && !engine.quitRequested(); --steps) {
            if (steps > 1 && run.stepUnshown)
                run.stepUnshown();
            else
                host->RunFrame();
            ++framesRun;
            owed -= host->step();
            // The back button's key goes up one frame after it went down, as a key's does.
            if (backReleasePending) {
                backReleasePending = false;
                engine.input().Queue({InputEvent::Kind::KeyUp, {}, 0, KeyCode::Escape});
            }
        }
        AfterFrames();
        if (const double still = run.sleepFor ? run.sleepFor() : 0; still > 0 && !backReleasePending)
            wakeAt = now + std::min(still, kLongestStill);
    }

    void AfterFrames() {
        if (!frameSignalled) {
            frameSignalled = true;
            SignalPage("frame");
        }
        if (engine.prefs().savedCount() != savesSynced) {
            savesSynced = engine.prefs().savedCount();
            SyncDataFolder();
        }
        if (engine.quitRequested()) {
            ended = true;
            engine.prefs().Flush();
            if (engine.prefs().savedCount() != savesSynced) SyncDataFolder();
            emscripten_cancel_main_loop();
            SignalPage("ended");
        }
    }

    // A screen point in CSS pixels from the top left, as the page's touches use.
    std::string Css(Vector2 screen) const {
        double cssWidth = 0, cssHeight = 0;
        emscripten_get_element_css_size("#canvas", &cssWidth, &cssHeight);
        double toCss = engine.screenWidth() > 0 ? cssWidth / engine.screenWidth() : 1.0;
        std::ostringstream out;
        out << " " << screen.x * toCss << " " << cssHeight - screen.y * toCss;
        return out.str();
    }
    std::string Where(const GameObject& go) const { return "ok" + Css(SceneQuery::ScreenCentre(go)); }

    // What a frame costs to draw: its commands, triangles, and the screen pixels they cover (each
    // triangle's share of its bounding box on screen), in screens.
    std::string Draws() const {
        DrawList list = engine.service<DrawListBuilder>().Build();
        const int w = engine.screenWidth(), h = engine.screenHeight();
        sdl::ViewTransform view(list, w, h);
        std::size_t triangles = 0;
        double covered = 0;
        for (const DrawCommand& cmd : list.commands) {
            for (std::size_t i = 0; i + 2 < cmd.triangles.size(); i += 3) {
                Vector2 a = view.ToPixels(cmd.triangles[i].position), b = view.ToPixels(cmd.triangles[i + 1].position),
                        c = view.ToPixels(cmd.triangles[i + 2].position);
                double area = std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
                double x0 = std::min({a.x, b.x, c.x}), x1 = std::max({a.x, b.x, c.x});
                double y0 = std::min({a.y, b.y, c.y}), y1 = std::max({a.y, b.y, c.y});
                double box = (x1 - x0) * (y1 - y0);
                double seen = std::max(0.0, std::min(x1, double(w)) - std::max(x0, 0.0)) *
                              std::max(0.0, std::min(y1, double(h)) - std::max(y0, 0.0));
                if (box > 0) covered += area * seen / box;
                ++triangles;
            }
        }
        std::ostringstream out;
        out << "ok " << list.commands.size() << " " << triangles << " " << covered / std::max(1, w * h);
        return out.str();
    }

    // K points along a stroke's centre line, from its start, in CSS pixels.
    std::string Path(const std::string& rest) const {
        std::istringstream in(rest);
        std::string name;
        int count = 0;
        if (!(in >> name >> count) || count < 1 || count > 1000) return "error: path needs NAME and a count from 1 to 1000";
        GameObject* go = SceneQuery::FindActive(name);
        const auto* line = go ? go->GetComponent<CentreLine>() : nullptr;
        if (!line) return "error: no line named " + name;
        std::string answer = "ok";
        for (Vector2 p : line->CentreLinePoints(count)) answer += Css(SceneQuery::WorldToScreen(p));
        return answer;
    }

    // Every control a press can start on: lines of its name and the top left and bottom right corners
    // of where a press reaches it (inside its masks), in CSS pixels; one hidden by its masks is left out.
    std::string Controls() const {
        std::string answer = "ok";
        for (Scene* scene : EngineInternal::LoadedScenes(engine))
            for (GameObject* root : scene->GetRootGameObjects())
                root->ForEachInTree([&](GameObject& go) {
                    if (!go.activeInHierarchy() || !SceneQuery::TakesPress(go)) return;
                    const auto area = SceneQuery::TouchAreaOf(go);
                    if (!area || area->hit.width <= 0 || area->hit.height <= 0) return;
                    const Rect& r = area->hit;
                    answer += "\n" + go.name + Css({r.x, r.yMax()}) + Css({r.xMax(), r.y});
                });
        return answer;
    }

    // Questions from the page's tests; nothing here changes the game.
    std::string Probe(const std::string& line) {
        std::istringstream in(line);
        std::string command, rest;
        in >> command;
        std::getline(in >> std::ws, rest);
        if (command == "where" || command == "where-sprite") {
            GameObject* go = command == "where" ? SceneQuery::FindActive(rest) : SceneQuery::FindShowingSprite(rest);
            return go ? Where(*go) : "error: nothing active named " + rest;
        }
        if (command == "path") return Path(rest);
        if (command == "hold") {
            heldByTest = rest == "1";
            return "ok";
        }
        if (command == "step") return Step(rest);
        if (command == "draws") return Draws();
        if (command == "controls") return Controls();
        if (command == "frames") return "ok " + std::to_string(framesRun);
        if (command == "heap") {
            struct mallinfo info = mallinfo();
            std::ostringstream out;
            out << "ok " << EM_ASM_DOUBLE({ return HEAP8.length; }) << " " << info.uordblks;
            return out.str();
        }
        // Of the script commands, only those that read: the ones that run frames would stall the page.
        if (const ScriptCommand* reads = FindScriptCommand(command); reads && reads->onlyReads) {
            HeadlessScriptHost reader(engine);
            return ScriptRunner(reader).Execute(line);
        }
        // Nothing here opens an address: the only way to the web is the parental gate's right answer.
        return "error: the page asks only where, where-sprite, path, hold, step, draws, controls, frames, heap and the script "
               "commands that only read";
    }
};

// The one running app of the page, reached from the page's calls below.
BrowserApp* g_app = nullptr;

void TickApp(void* app) { static_cast<BrowserApp*>(app)->Tick(); }

}  // namespace

void RunInBrowser(Engine& engine, const std::string& firstScene, std::unique_ptr<sdl::SdlSession> session,
                  std::unique_ptr<ScriptHost> host, BrowserRun run) {
    LogToConsole();
    engine.appHooks().openURL = OpenInNewTab;
    engine.appHooks().offerFile = OfferDownload;
    engine.appHooks().pickFile = PickUpload;
    engine.appHooks().storageKept = StorageKept;
    // Every load, also of the scene already shown (the menu reloads itself after a choice).
    SceneManager::sceneLoaded().AddListener([](Scene& scene) { SignalPage("scene", scene.name()); });
    ads::Sdk().SetMode(ads::AdsMode::Off);
    PlayWithoutSavingInASecondTab(engine);
    // Lives as long as the page: nothing after the page closes needs it back.
    g_app = new BrowserApp(engine, firstScene, std::move(session), std::move(host), std::move(run));
    SignalPage("ready");
    // Unwinds out of main on purpose; the frames run from the browser's animation callback.
    emscripten_set_main_loop_arg(TickApp, g_app, 0, 1);
}

}  // namespace engine::web

extern "C" {

// The page's "tap to start": runs inside the tap, where the browser lets sound begin.
EMSCRIPTEN_KEEPALIVE void abjad_web_start() {
    if (engine::web::g_app) engine::web::g_app->Start();
}

// The page is hidden or held upright (1), or shown sideways again (0).
EMSCRIPTEN_KEEPALIVE void abjad_web_pause(int paused) {
    if (engine::web::g_app) engine::web::g_app->paused = paused != 0;
}

// The saving tab closed and this one holds the data lock now (tab_lock.js read the saved data again).
EMSCRIPTEN_KEEPALIVE void abjad_web_take_over() {
    if (!engine::web::g_app) return;
    engine::web::SaveFromNowOn(engine::web::g_app->engine);
    engine::web::g_app->savesSynced = engine::web::g_app->engine.prefs().savedCount();
    engine::web::SignalPage("took-over");
}

// The page's safe-area insets changed (CSS pixels); the next frame places the controls inside them.
EMSCRIPTEN_KEEPALIVE void abjad_web_safe_area(double left, double right, double top, double bottom) {
    if (engine::web::g_app)
        engine::web::g_app->cssInsets = {static_cast<float>(left), static_cast<float>(right), static_cast<float>(top),
                                         static_cast<float>(bottom)};
}

// The browser's back button: the same as the back key.
EMSCRIPTEN_KEEPALIVE void abjad_web_back() {
    if (engine::web::g_app) engine::web::g_app->Back();
}

// Answers one probe line for the page's tests; the text stays valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* abjad_web_probe(const char* line) {
    static std::string answer;
    answer = engine::web::g_app ? engine::web::g_app->Probe(line ? line : "") : "error: not running";
    return answer.c_str();
}

}
