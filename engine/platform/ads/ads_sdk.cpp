// AdsSdk: loading after a delay, showing, drawing placeholders and closing them.
#include "engine/platform/ads/ads_sdk.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/input.h"
#include "engine/core/transform.h"
#include "engine/core/game_object.h"
#include "engine/platform/settings.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list_builder.h"

namespace engine::ads {

namespace {

constexpr int kAdSortingOrder = 32000;  // over every canvas of the app

// Ad timing uses this one clock: readyAt is set from it and compared with it, in seconds.
double Now() { return Engine::current().time().realtime; }

struct ScreenRect {
    float x0, y0, x1, y1;  // screen pixels, origin bottom left
    bool Contains(Vector2 p) const { return p.x >= x0 && p.x <= x1 && p.y >= y0 && p.y <= y1; }
};

// For 1080 x 1920 the shorter side is 1080, so the height is 1080 * 50 / 360 = 150; a 320 x 50
// banner is then 150 * 320 / 50 = 960 wide and starts at x = 60. Turned to landscape it is 96
// high.
ScreenRect BannerRect(const AdState& ad, float w, float h) {
    // A phone's smart banner is 50 of 360 dp high in portrait and 32 in landscape; keep that
    // share of the shorter side.
    float share = (w > h ? 32.0f : 50.0f) / 360.0f;
    float height = std::max(24.0f, std::min(w, h) * share);
    // The smart banner's size is 0 x 0, so it takes the full width here; max(1, ...) keeps any
    // other size with a zero height from dividing by zero.
    float width = ad.size.fullWidth ? w : std::min(w, height * ad.size.width / std::max(1, ad.size.height));
    // Centred at the bottom by default; the cases below change only the coordinates that differ.
    float x = (w - width) / 2, y = 0;
    switch (ad.position) {
    case AdPosition::Top: y = h - height; break;
    case AdPosition::Bottom: y = 0; break;
    case AdPosition::TopLeft: x = 0; y = h - height; break;
    case AdPosition::TopRight: x = w - width; y = h - height; break;
    case AdPosition::BottomLeft: x = 0; break;
    case AdPosition::BottomRight: x = w - width; break;
    case AdPosition::Center: y = (h - height) / 2; break;
    }
    return {x, y, x + width, y + height};
}

// Used for both drawing and hit testing, so the box seen is the box that reacts. On a 1080-pixel
// shorter side it is 129.6 wide, set 32.4 in from the top right corner.
ScreenRect CloseBoxRect(float w, float h) {
    float side = std::max(48.0f, std::min(w, h) * 0.12f);
    float margin = side * 0.25f;
    return {w - margin - side, h - margin - side, w - margin, h - margin};
}

// Screen rectangles become world quads through the main camera.
void PushQuad(std::vector<DrawCommand>& out, const Camera& cam, const ScreenRect& r, Color color,
              const std::string& source) {
    auto world = [&](float x, float y) {
        Vector3 p = cam.ScreenToWorldPoint({x, y, 0});
        return Vector2{p.x, p.y};
    };
    Vector2 bl = world(r.x0, r.y0), tl = world(r.x0, r.y1), tr = world(r.x1, r.y1), br = world(r.x1, r.y0);
    DrawCommand cmd;
    cmd.sortingOrder = kAdSortingOrder;
    cmd.source = source;
    // Two triangles sharing the bl-tr diagonal; the texture's v runs downward, 0 at the top edge
    // and 1 at the bottom.
    cmd.triangles = {{bl, {0, 1}, color}, {tl, {0, 0}, color}, {tr, {1, 0}, color},
                     {bl, {0, 1}, color}, {tr, {1, 0}, color}, {br, {1, 1}, color}};
    out.push_back(std::move(cmd));
}

void PushText(std::vector<DrawCommand>& out, const Camera& cam, const ScreenRect& r, const std::string& text,
              Color color, const std::string& source) {
    Vector3 a = cam.ScreenToWorldPoint({r.x0, r.y0, 0});
    Vector3 b = cam.ScreenToWorldPoint({r.x1, r.y1, 0});
    DrawCommand cmd;
    cmd.isText = true;
    cmd.text = text;
    cmd.color = color;
    cmd.rectMin = {a.x, a.y};
    cmd.rectMax = {b.x, b.y};
    // Half the box's height, in world units like the rectangle, so the text scales with the box.
    cmd.fontSize = (b.y - a.y) * 0.5f;
    cmd.sortingOrder = kAdSortingOrder;
    cmd.source = source;
    out.push_back(std::move(cmd));
}

}  // namespace

// While ads are off, only the first note is logged, as plain information; otherwise each one is a
// warning.
void AdsSdk::SetupNote(const std::string& text) {
    if (mode_ != AdsMode::Off) return Debug::LogWarning(text);
    if (notedOff_) return;
    notedOff_ = true;
    Debug::Log("Ads are off, so their set-up is not needed (" + text + ")");
}

AdsSdk::AdsSdk() {
    Engine& engine = Engine::current();
    const Settings& settings = engine.service<Settings>();
    std::string mode = settings.Get("ads.mode", "off");
    if (mode == "demo")
        mode_ = AdsMode::Demo;
    else if (mode != "off")
        Debug::LogWarning("Setting ads.mode is '" + mode + "'; expected off or demo, using off");
    SetLoadDelay(settings.GetFloat("ads.demo_load_delay", loadDelay_));
    // Before the app's Update, so a tap on the close box never reaches what lies under the ad.
    engine.AddEarlySystem(
        [this] {
            // Tick goes first, so an interstitial shown by one of its handlers already captures
            // this frame's input.
            Tick();
            HandleInput();
        },
        Engine::kOverlayOrder);
    engine.service<DrawListBuilder>().AddContributor([this](std::vector<DrawCommand>& out) { Draw(out); });
    // Handlers waiting for the start and loads that resolve later are frames due.
    engine.AddDueSource([this] {
        // Waiting handlers make a frame due at once; otherwise the earliest pending load decides.
        // Loads 1.5 s and 0.4 s away give 0.4, and an overdue one gives a negative value.
        double due = pendingInit_.empty() ? Engine::kNothingDue : 0.0;
        for (const auto& ad : ads_)
            if (ad->phase == AdState::Phase::Loading) due = std::min(due, ad->readyAt - Now());
        return due;
    });
}

// Only queues the handler: it runs in the next Tick, not inside this call. Each further call
// queues its own handler.
void AdsSdk::Initialize(std::function<void(InitializationStatus)> onComplete) {
    if (onComplete) pendingInit_.push_back(std::move(onComplete));
    initialized_ = true;
}

void AdsSdk::Track(const std::shared_ptr<AdState>& ad) { ads_.push_back(ad); }

// Invokes no event itself; Tick resolves the load, even with ads off, where it is due immediately.
// Loading again while pending restarts the delay. An interstitial stays in phase Shown after
// closing, so it cannot be reloaded and serves for one showing.
void AdsSdk::BeginLoad(AdState& ad) {
    if (ad.phase == AdState::Phase::Destroyed || ad.phase == AdState::Phase::Shown) return;
    ad.phase = AdState::Phase::Loading;
    ad.readyAt = Now() + (mode_ == AdsMode::Demo ? loadDelay_ : 0.0);
}

// A banner is merely unhidden and appears once it is Loaded. An interstitial request is dropped
// silently unless it is Loaded and no other is on screen.
void AdsSdk::Show(AdState& ad) {
    if (ad.kind == AdState::Kind::Banner) {
        ad.hidden = false;
        return;
    }
    if (ad.phase != AdState::Phase::Loaded || ShownInterstitial()) return;
    // State changes before the event, so a handler that asks sees this ad as already showing.
    ad.phase = AdState::Phase::Shown;
    ad.showing = true;
    ad.opening.Invoke();
}

// Only marks the ad, without invoking closed; Tick drops it from the list later, so this may be
// called from inside the ad's own events.
void AdsSdk::Destroy(AdState& ad) {
    ad.phase = AdState::Phase::Destroyed;
    ad.showing = false;
}

void AdsSdk::Tick() {
    if (!pendingInit_.empty()) {
        // Taken out of the member first, so a handler that calls Initialize again queues for the
        // next Tick instead of growing the vector being walked.
        auto handlers = std::move(pendingInit_);
        pendingInit_.clear();
        for (auto& h : handlers) h(InitializationStatus{});
    }
    double now = Now();
    // The copied pointers also keep each ad alive through its events. An ad destroyed by an
    // earlier handler fails the phase check below, and one added now waits for the next Tick.
    auto snapshot = ads_;  // handlers may make and destroy ads
    for (auto& ad : snapshot) {
        if (ad->phase != AdState::Phase::Loading || now + 1e-9 < ad->readyAt) continue;
        if (mode_ == AdsMode::Demo && !ad->adUnitId.empty()) {
            // Set before the event, so a handler can call Show straight away.
            ad->phase = AdState::Phase::Loaded;
            ad->loaded.Invoke();
        } else {
            ad->phase = AdState::Phase::Failed;
            ad->failedToLoad.Invoke(mode_ == AdsMode::Off ? "ads are off" : "no ad unit id");
        }
    }
    std::erase_if(ads_, [](const std::shared_ptr<AdState>& ad) { return ad->phase == AdState::Phase::Destroyed; });
}

void AdsSdk::HandleInput() {
    auto shown = ShownInterstitial();
    if (!shown) return;
    InputState& in = Engine::current().input();
    Engine& e = Engine::current();
    ScreenRect close = CloseBoxRect(static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight()));
    auto escape = static_cast<std::size_t>(KeyCode::Escape);
    // Decided before the input is cleared below, which would erase the very press it looks for.
    bool closeNow = (in.pointerDown && close.Contains(in.pointerPosition)) || in.keysDown[escape];
    // The ad covers the app: nothing of this frame's pointer or back key gets through.
    in.pointerDown = in.pointerUp = in.pointerHeld = false;
    in.touches.clear();
    in.keysDown[escape] = false;
    if (closeNow) CloseShownAd();
}

void AdsSdk::CloseShownAd() {
    for (auto& ad : ads_) {
        if (!ad->showing) continue;
        // The handler may track a new ad and reallocate ads_, leaving `ad` dangling. This copy
        // keeps the state valid, and returning right after the event avoids touching the loop's
        // iterators again.
        auto keep = ad;
        keep->showing = false;
        keep->closed.Invoke();
        return;
    }
}

std::vector<std::shared_ptr<const AdState>> AdsSdk::VisibleBanners() const {
    std::vector<std::shared_ptr<const AdState>> out;
    for (auto& ad : ads_)
        if (ad->kind == AdState::Kind::Banner && ad->phase == AdState::Phase::Loaded && !ad->hidden) out.push_back(ad);
    return out;
}

// Tests showing rather than the phase, which remains Shown after the ad has closed.
std::shared_ptr<const AdState> AdsSdk::ShownInterstitial() const {
    for (auto& ad : ads_)
        if (ad->showing) return ad;
    return nullptr;
}

// Destroyed ads can linger in the list until the next Tick, so they are left out of the count.
int AdsSdk::liveAdCount() const {
    return static_cast<int>(std::count_if(ads_.begin(), ads_.end(), [](const std::shared_ptr<AdState>& ad) {
        return ad->phase != AdState::Phase::Destroyed;
    }));
}

void AdsSdk::Draw(std::vector<DrawCommand>& out) const {
    const Camera* cam = Camera::main();
    if (!cam) return;
    Engine& e = Engine::current();
    float w = static_cast<float>(e.screenWidth()), h = static_cast<float>(e.screenHeight());
    for (auto& banner : VisibleBanners()) {
        ScreenRect r = BannerRect(*banner, w, h);
        PushQuad(out, *cam, r, Color::FromBytes(60, 60, 70), "AdBanner");
        PushText(out, *cam, r, "Ad", Color::white(), "AdBanner");
    }
    if (ShownInterstitial()) {
        PushQuad(out, *cam, {0, 0, w, h}, Color::FromBytes(30, 30, 40), "AdInterstitial");
        PushText(out, *cam, {w * 0.2f, h * 0.4f, w * 0.8f, h * 0.6f}, "Ad", Color::white(), "AdInterstitial");
        ScreenRect close = CloseBoxRect(w, h);
        PushQuad(out, *cam, close, Color::FromBytes(200, 200, 205), "AdClose");
        PushText(out, *cam, close, "X", Color::black(), "AdClose");
    }
}

// The first call for an engine constructs the service, and with that reads the settings and
// registers the input, drawing and due hooks.
AdsSdk& Sdk() { return Engine::current().service<AdsSdk>(); }

namespace MobileAds {
void Initialize(std::function<void(InitializationStatus)> onComplete) { Sdk().Initialize(std::move(onComplete)); }
}  // namespace MobileAds

}  // namespace engine::ads
