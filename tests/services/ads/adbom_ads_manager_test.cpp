#include "services/ads/adbom_ads_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>

#include "gameplay/interaction/service_requests.h"
#include "platform/storage/player_prefs.h"
#include "services/consent/consent_flow_fixture.h"

namespace game {
namespace {

using engine::PlayerPrefs;

// The first ad system with the consents manager's pop-up, on a hand-made
// fixture; the pop-up's objects are plain widgets.
class AdbomRun : public testing::ConsentFlowRun {
 public:
  // No frame runs here, so a test can still call the manager or change its fields before its first
  // frame.
  AdbomAdsManager& Make() {
    auto& go = world.Create("Ads");
    auto& adbom = go.AddComponent<AdbomAdsManager>();
    return adbom;
  }
  // The object names matter as well as the references: the tests look up Canvas and press Play Now
  // Button by name. The button is a child of the normal panel, so that panel's active state
  // governs it too.
  ConsentsManager& MakePopUp() {
    auto& go = world.Create("Consents");
    auto& consents = go.AddComponent<ConsentsManager>();
    consents._customGdprPopUpCanvasObj = &world.Create("Canvas");
    consents._normalStylePopUpPanelObj = &world.Create("Normal");
    consents._bomStylePanelObj = &world.Create("Bom");
    auto& play = world.Create("Play Now Button", &consents._normalStylePopUpPanelObj->transform());
    consents._playNowBtn = &play.AddComponent<engine::Button>();
    consents.showCustomPopUp = true;
    consents.forceAcceptToContinue = false;
    consents._playNowText = &world.Create("t").AddComponent<engine::Text>();
    consents._playNowBtnImage = &world.Create("i").AddComponent<engine::Image>();
    return consents;
  }
};

// AdbomRun stays separate from the gtest fixture so that the plain tests further down can create
// one themselves, even one per loop pass.
class AdbomConsentTest : public ::testing::Test, public AdbomRun {};

TEST_F(AdbomConsentTest, OutsideTheRegionTheCallbackRunsOnceRightAfterTheUpdate) {
  AdbomAdsManager& adbom = Make();
  // The callback may run on the SDK's thread, hence the atomic. The lambda holds its own share of
  // the counter, so the counter lives as long as the callback does.
  auto calls = std::make_shared<std::atomic<int>>(0);
  adbom.UpdateConsentInformation([calls] { ++*calls; }, true);
  ASSERT_TRUE(consent().WaitForIdle());
  // Checked before any frame is stepped, so a callback that waited for the main thread would still
  // count 0 here. The three frames below then show that it isn't repeated.
  EXPECT_EQ(*calls, 1) << "run in the SDK's handler";
  EXPECT_TRUE(adbom.consentInfoUpdated());
  Step(3);
  EXPECT_EQ(*calls, 1);
  EXPECT_EQ(consent().formRequests, 0);
}

TEST_F(AdbomConsentTest, UpdateErrorRunsTheCallbackAndMarksTheFailure) {
  AdbomAdsManager& adbom = Make();
  consent().updateError = engine::ConsentError{1, "failed"};
  auto calls = std::make_shared<std::atomic<int>>(0);
  adbom.UpdateConsentInformation([calls] { ++*calls; });
  ASSERT_TRUE(consent().WaitForIdle());
  EXPECT_EQ(*calls, 1);
  EXPECT_TRUE(adbom.consentInfoUpdateFailed());
  EXPECT_FALSE(adbom.consentInfoUpdated());
}

TEST_F(AdbomConsentTest, OverlappingStepsEachGetTheirCallbackAndShareOneForm) {
  // A later run: the routine starts at the first frame; the consent scene's
  // own step starts while the routine's is still open.
  PlayerPrefs::SetInt("RegistredOpenAppPRef", 1);
  consent().inConsentRegion = true;
  MakePopUp();
  AdbomAdsManager& adbom = Make();
  // This frame lets the manager's own routine open its consent step first, which makes the
  // explicit call below the overlapping one.
  Step();
  auto sceneCalls = std::make_shared<std::atomic<int>>(0);
  adbom.UpdateConsentInformation([sceneCalls] { ++*sceneCalls; });
  Step(10);
  EXPECT_TRUE(engine::GameObject::Find("Canvas")->activeSelf()) << "the pop-up is shown once";
  Press("Play Now Button");
  Step(3);
  ASSERT_NE(consent().form(), nullptr);
  EXPECT_EQ(consent().formRequests, 1);
  // While the shared form is open, neither the scene's callback nor the SDK start may have
  // happened; both follow from the accept below.
  EXPECT_EQ(*sceneCalls, 0);
  EXPECT_EQ(ads().initializeRequests, 0);

  Press("Consent Form Accept");
  Step(10);
  EXPECT_EQ(*sceneCalls, 1);
  EXPECT_EQ(PlayerPrefs::GetInt("PrefPlayerIsInEEA"), 1);
  EXPECT_TRUE(adbom.sdkInitialized) << "the routine's step starts the SDK when it ends";
  EXPECT_FALSE(engine::MainThreadDispatcher::Instance().draining());
  EXPECT_EQ(consent().updateRequests, 3);
}

// The saved value replaces the player's press on the pop-up: the canvas stays inactive, yet the
// form itself is still requested and appears.
TEST_F(AdbomConsentTest, SavedRegionPreferenceSkipsThePopUp) {
  PlayerPrefs::SetInt("PrefPlayerIsInEEA", 1);
  consent().inConsentRegion = true;
  ConsentsManager& consents = MakePopUp();
  AdbomAdsManager& adbom = Make();
  adbom.UpdateConsentInformation({});
  Step(3);
  EXPECT_FALSE(consents._customGdprPopUpCanvasObj->activeSelf());
  EXPECT_NE(consent().form(), nullptr);
}

TEST_F(AdbomConsentTest, FormErrorKeepsTheDispatcherOnAndStoresNothing) {
  consent().inConsentRegion = true;
  consent().formError = engine::ConsentError{2, "failed"};
  PlayerPrefs::SetInt("PrefPlayerIsInEEA", 1);
  // Setting and then deleting leaves the key absent whatever was stored before, so finding it at
  // the end would mean the flow wrote it.
  PlayerPrefs::DeleteKey("PrefPlayerIsInEEA");
  AdbomAdsManager& adbom = Make();
  auto calls = std::make_shared<std::atomic<int>>(0);
  adbom.UpdateConsentInformation([calls] { ++*calls; });
  Step(10);
  EXPECT_EQ(*calls, 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("PrefPlayerIsInEEA"));
  EXPECT_TRUE(engine::MainThreadDispatcher::Instance().draining());
}

TEST_F(AdbomConsentTest, OfflineRoutineWaitsInHalfSecondStepsUntilOnline) {
  // With this preference set the routine starts by itself, which is why the test never calls the
  // consent step.
  PlayerPrefs::SetInt("RegistredOpenAppPRef", 1);
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  AdbomAdsManager& adbom = Make();
  StepSeconds(3);
  EXPECT_EQ(consent().updateRequests, 0);
  EXPECT_TRUE(adbom.consentFlowRunning);
  engine::Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea);
  // One second holds at least one of the half-second checks, wherever in its wait the routine was
  // when the network came back.
  StepSeconds(1);
  EXPECT_EQ(consent().updateRequests, 1);
  EXPECT_TRUE(adbom.sdkInitialized);
  EXPECT_FALSE(adbom.consentFlowRunning);
}

TEST_F(AdbomConsentTest, FailedUpdateStillStartsTheSdk) {
  consent().updateError = engine::ConsentError{1, "failed"};
  AdbomAdsManager& adbom = Make();
  adbom.CheckConsentAndInitMobileAds();
  Step(10);
  EXPECT_TRUE(adbom.sdkInitialized);
  EXPECT_GE(ads().initializeRequests, 1);
}

// Either switch is enough to start the system, but the saved preference follows the app-open
// switch alone. In the third case the banner keeps the system running although the preference is
// gone.
TEST(AdbomRemoteData, SwitchesTheSystemAndItsPreference) {
  struct Case {
    bool appOpenOn;
    bool useBanner;
    bool prefSaved;
    bool started;
  };
  for (const Case& c : {Case{true, false, true, true}, Case{false, false, false, false},
                        Case{false, true, false, true}}) {
    SCOPED_TRACE(::testing::Message() << c.appOpenOn << c.useBanner);
    AdbomRun run;
    PlayerPrefs::SetInt("RegistredOpenAppPRef", 1);
    AdbomAdsManager& adbom = run.Make();
    // Set beforehand so that the clearing expected with app-open ads off can be seen.
    adbom.sdkInitialized = true;
    AppOpenAdsMetaData section;
    section.ActivateAppOpenAds = c.appOpenOn;
    section.AppOpenInMainMenuFreq = 2;
    adbom.SetSpecialAdbomRemoteData(c.useBanner, "enciphered", false);
    adbom.AfterMetadataGrabbing(section, c.useBanner);
    EXPECT_FALSE(adbom.ShowGdprOptions());
    EXPECT_EQ(adbom.AppOpenInMainMenuFrequency(), 2);
    EXPECT_EQ(adbom.bannerAdUnitId, c.useBanner ? "enciphered" : "");
    EXPECT_EQ(PlayerPrefs::HasKey("RegistredOpenAppPRef"), c.prefSaved);
    if (!c.appOpenOn) EXPECT_FALSE(adbom.sdkInitialized);
    // The consent SDK may answer from its thread before the flow's first wait,
    // so whether the flow still runs here depends on timing: count its update.
    EXPECT_EQ(run.consent().updateRequests, c.started && !adbom.sdkInitialized ? 1 : 0);
  }
}

TEST(AdbomRemoteData, FailedFetchStartsTheSdk) {
  AdbomRun run;
  AdbomAdsManager& adbom = run.Make();
  adbom.OnMetaDataGrabFail();
  run.Step(10);
  EXPECT_TRUE(adbom.sdkInitialized);
  EXPECT_EQ(adbom.AppOpenInMainMenuFrequency(), 0);
}

// The hooks are there as soon as the component is added, without a frame. Their setters write into
// the manager and frequency reads back from it, and destroying the manager empties the slot by the
// next frame.
TEST(AdbomSeam, BindsTheMainMenusAppOpenHooks) {
  AdbomRun run;
  AdbomAdsManager& adbom = run.Make();
  const AppOpenAdHooks* hooks = ServiceRequests::mainMenuAppOpenAd.Get();
  ASSERT_NE(hooks, nullptr);
  hooks->setImpCounter(3);
  hooks->setShownAtStartUp(true);
  adbom.SetAppOpenInMainMenuFrequency(4);
  EXPECT_EQ(adbom.AppOpenInMainMenuImpCounter(), 3);
  EXPECT_TRUE(adbom.AppOpenAdShownAtStartUp);
  EXPECT_EQ(hooks->frequency(), 4);
  EXPECT_FALSE(hooks->isAvailable());
  engine::Destroy(adbom.gameObject());
  run.Step();
  EXPECT_EQ(ServiceRequests::mainMenuAppOpenAd.Get(), nullptr);
}

}  // namespace
}  // namespace game
