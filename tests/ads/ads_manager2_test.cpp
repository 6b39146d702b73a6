// Tests of AdsManager2: which package shows what on which scene event.
#include <gtest/gtest.h>

#include "ads/ads_manager2.h"
#include "engine/core/all.h"
#include "engine/platform/ads/ads_sdk.h"
#include "engine/platform/headless/headless_platform.h"

using namespace engine;
using Package = AdPackage2::Package;
using Evt = AdPackage2::AdEvent::Event;

namespace {

// adEvents gets a list even when events is empty. That differs from an absent list, so tests that
// need none reset adEvents afterwards.
AdPackage2 PackageOf(Package p, std::vector<AdPackage2::AdEvent> events, bool enabled = true) {
    AdPackage2 out;
    out.package = p;
    out.adEvents = std::move(events);
    out.isEnabled = enabled;
    return out;
}

AdPackage2::AdEvent EventOf(Evt e, bool enabled) {
    AdPackage2::AdEvent out;
    out.evt = e;
    out.isEnabled = enabled;
    return out;
}

// The network components are added before AdsManager2, because it collects them from its own
// object when it is added. Tests fill manager.adPackages by hand or through Build, then read the
// outcome of a show or hide from the video routine, Sdk() or the log.
struct SchedulerFixture : ::testing::Test {
    Engine engine;
    HeadlessPlatform platform{engine};
    LogRecorder log;
    GameObject& object = GameObject::Create("AdsManager");
    AdMob2& admob = object.AddComponent<AdMob2>();
    VideoAd2& video = object.AddComponent<VideoAd2>();
    AdsManager2& manager = object.AddComponent<AdsManager2>();
};

}  // namespace

TEST_F(SchedulerFixture, InitTakesTheNetworkComponentsOfItsObjectAndALaterCopyRemovesItself) {
    // No frame has passed yet: the manager registers itself and finds its neighbours while being
    // added.
    EXPECT_EQ(AdsManager2::instance(), &manager);
    EXPECT_EQ(manager.admob.get(), &admob);
    EXPECT_EQ(manager.videoAd.get(), &video);
    EXPECT_FALSE(manager.chartBoostAd);  // none on the object

    auto& copyObject = GameObject::Create("AdsManager");
    copyObject.AddComponent<AdsManager2>();
    // copyObject must not be used after the next frame, which destroys the second object as a
    // whole; the Ref turns false then and can still be asked.
    Ref<GameObject> copy(copyObject);
    platform.Frames(1);
    EXPECT_FALSE(copy);
    EXPECT_EQ(AdsManager2::instance(), &manager);
}

TEST_F(SchedulerFixture, BuildMakesOnePackagePerNetworkAndOneEntryPerEventWithTheirDefaults) {
    manager.Build();
    ASSERT_EQ(manager.adPackages->size(), 3u);
    for (int i = 0; i < 3; ++i) {
        const AdPackage2& p = (*manager.adPackages)[i];
        EXPECT_EQ(p.package, static_cast<Package>(i));
        EXPECT_TRUE(p.isEnabled);
        ASSERT_EQ(p.adEvents->size(), 4u);
        for (int j = 0; j < 4; ++j) {
            const auto& e = (*p.adEvents)[j];
            EXPECT_EQ(e.evt, static_cast<Evt>(j));
            // Packages start enabled but their entries do not, so a freshly built list shows
            // nothing until an entry is switched on.
            EXPECT_FALSE(e.isEnabled);
            EXPECT_EQ(e.type, AdPackage2::AdEvent::Type::BANNER);
            EXPECT_EQ(e.adPostion, ads::AdPosition::Bottom);
        }
    }
}

TEST_F(SchedulerFixture, RebuildKeepsListsOfTheRightLengthAndRebuildsOthersFromScratch) {
    // Three packages out of order survive; their event lists follow their own length rule.
    std::vector<AdPackage2::AdEvent> fourWithDuplicates = {EventOf(Evt::ON_LEVEL_COMPLETE, true),
                                                           EventOf(Evt::ON_LEVEL_COMPLETE, true),
                                                           EventOf(Evt::ON_LOAD_LOGO_SCENE, true),
                                                           EventOf(Evt::ON_LOAD_LOGO_SCENE, false)};
    manager.adPackages = std::vector<AdPackage2>{PackageOf(Package::VIDEO, fourWithDuplicates, false),
                                                 PackageOf(Package::ADMOB, {EventOf(Evt::ON_LOAD_MAIN_SCENE, true)}),
                                                 PackageOf(Package::CHARTBOOST, {})};
    (*manager.adPackages)[2].adEvents.reset();
    // Build judges lists by length alone: three packages or four events are kept as they are,
    // duplicates and order included, and other lengths are rebuilt.
    manager.Build();
    auto& list = *manager.adPackages;
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[0].package, Package::VIDEO);
    EXPECT_FALSE(list[0].isEnabled);
    ASSERT_EQ(list[0].adEvents->size(), 4u);
    EXPECT_EQ((*list[0].adEvents)[0].evt, Evt::ON_LEVEL_COMPLETE);
    EXPECT_TRUE((*list[0].adEvents)[0].isEnabled);
    EXPECT_FALSE(AdPackage2::InAdEventsList(list[0].adEvents, Evt::ON_LOAD_MAIN_SCENE));  // kept as configured
    // One entry is not four: it is dropped with its flag.
    ASSERT_EQ(list[1].adEvents->size(), 4u);
    EXPECT_FALSE((*list[1].adEvents)[1].isEnabled);
    // An absent list gets made.
    ASSERT_TRUE(list[2].adEvents);
    EXPECT_EQ(list[2].adEvents->size(), 4u);

    // Three packages with one twice are kept too, and a second rebuild changes nothing.
    manager.adPackages = std::vector<AdPackage2>{PackageOf(Package::VIDEO, {}), PackageOf(Package::VIDEO, {}),
                                                 PackageOf(Package::ADMOB, {})};
    // These packages come with empty event lists. Length 0 is not 4, so the lists are filled,
    // while the doubled VIDEO package stays and CHARTBOOST is not added.
    manager.Build();
    manager.Build();
    ASSERT_EQ(manager.adPackages->size(), 3u);
    EXPECT_EQ((*manager.adPackages)[1].package, Package::VIDEO);
    EXPECT_EQ((*manager.adPackages)[1].adEvents->size(), 4u);

    // Two packages are not three: emptied and rebuilt in value order with fresh defaults.
    manager.adPackages = std::vector<AdPackage2>{PackageOf(Package::VIDEO, {}, false), PackageOf(Package::ADMOB, {}, false)};
    manager.Build();
    ASSERT_EQ(manager.adPackages->size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ((*manager.adPackages)[i].package, static_cast<Package>(i));
        // Both packages went in disabled, so true here shows that no old flag was carried over.
        EXPECT_TRUE((*manager.adPackages)[i].isEnabled);
    }
}

TEST_F(SchedulerFixture, OnlyTheFirstEntryOfAnEventInAnEnabledVideoPackageDecides) {
    struct Case {
        const char* what;
        std::vector<AdPackage2> packages;
        bool shows;
    };
    // The search stops at the first entry with the wanted event. In the first case entry 0 is
    // disabled, so the enabled entry 1 behind it has no effect.
    std::vector<Case> cases = {
        {"first entry disabled, later one enabled",
         {PackageOf(Package::VIDEO, {EventOf(Evt::ON_LOAD_MAIN_SCENE, false), EventOf(Evt::ON_LOAD_MAIN_SCENE, true)})},
         false},
        {"enabled entry", {PackageOf(Package::VIDEO, {EventOf(Evt::ON_LOAD_MAIN_SCENE, true)})}, true},
        {"package disabled", {PackageOf(Package::VIDEO, {EventOf(Evt::ON_LOAD_MAIN_SCENE, true)}, false)}, false},
        {"other event", {PackageOf(Package::VIDEO, {EventOf(Evt::ON_LOAD_LEVEL_SCENE, true)})}, false},
        {"admob and chartboost entries show nothing",
         {PackageOf(Package::ADMOB, {EventOf(Evt::ON_LOAD_MAIN_SCENE, true)}),
          PackageOf(Package::CHARTBOOST, {EventOf(Evt::ON_LOAD_MAIN_SCENE, true)})},
         false},
        {"a disabled package without a list is skipped",
         {PackageOf(Package::ADMOB, {}, false), PackageOf(Package::VIDEO, {EventOf(Evt::ON_LOAD_MAIN_SCENE, true)})},
         true},
    };
    for (auto& c : cases) {
        manager.adPackages = c.packages;
        // PackageOf always sets a list, so the case that needs none has it removed here. It is
        // found by the wording of what: change that text and this step no longer runs.
        if (std::string(c.what).find("without a list") != std::string::npos) (*manager.adPackages)[0].adEvents.reset();
        // The component and its last routine carry over between cases, so a show is recognised by
        // a changed id, not by a routine being present.
        Coroutine before = video.lastVideoRoutine();
        manager.ShowAdvertisment(Evt::ON_LOAD_MAIN_SCENE);
        EXPECT_EQ(video.lastVideoRoutine().id() != before.id(), c.shows) << c.what;
    }
}

TEST_F(SchedulerFixture, AnEnabledPackageWithoutAnEventListEndsTheWholeSearch) {
    // PackageOf enables ADMOB by default. At index 0 without a list it ends the search before
    // VIDEO at index 1 is reached, whereas a disabled package without a list is merely skipped.
    manager.adPackages = std::vector<AdPackage2>{PackageOf(Package::ADMOB, {}),
                                                 PackageOf(Package::VIDEO, {EventOf(Evt::ON_LOAD_LOGO_SCENE, true)})};
    (*manager.adPackages)[0].adEvents.reset();
    manager.ShowAdvertisment(Evt::ON_LOAD_LOGO_SCENE);
    EXPECT_FALSE(video.lastVideoRoutine());
    manager.adPackages.reset();
    manager.ShowAdvertisment(Evt::ON_LOAD_LOGO_SCENE);
    EXPECT_FALSE(video.lastVideoRoutine());
}

TEST_F(SchedulerFixture, HideRemovesTheBannerOnlyWhenABannerIdIsSetAndWarnsOtherwise) {
    ads::Sdk().SetMode(ads::AdsMode::Demo);
    ads::Sdk().SetLoadDelay(0);
    manager.Build();
    // The ids are in place before the first frame, and the request follows it. With a delay of 0
    // one more frame is enough for the banner to load.
    admob.androidAppId = "app";
    admob.androidBannerAdUnitID = "banner-unit";
    platform.Frames(1);
    admob.RequestBannerAd(ads::AdPosition::Bottom);
    platform.Frames(1);
    ASSERT_EQ(ads::Sdk().VisibleBanners().size(), 1u);

    // Spaces alone do not count as an id. With neither platform's id set, the warning is logged
    // and the visible banner stays.
    admob.androidBannerAdUnitID = "  ";
    admob.IOSBannerAdUnitID = "";
    manager.HideAdvertisment();
    EXPECT_EQ(log.Count("Banner AdUnit is not defined in AdMob component"), 1);
    EXPECT_EQ(ads::Sdk().VisibleBanners().size(), 1u);

    // An id for either platform is enough, even though this banner was requested while the Android
    // one was set.
    admob.IOSBannerAdUnitID = "ios-banner";
    manager.HideAdvertisment();
    EXPECT_TRUE(ads::Sdk().VisibleBanners().empty());
    // The view object is kept after the banner leaves the screen.
    EXPECT_TRUE(admob.bannerView);

    // Disabled admob packages do not count at all.
    (*manager.adPackages)[0].isEnabled = false;
    // Clearing removes the earlier warning, so the empty log below speaks for the last call alone.
    log.Clear();
    admob.IOSBannerAdUnitID = "";
    manager.HideAdvertisment();
    EXPECT_TRUE(log.lines().empty());
}
