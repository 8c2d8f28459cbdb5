/*
 * Covers how remote settings are saved, read back and turned into calls on the two banner systems.
 * AfterMetadataGrabbing takes fresh values, stores them in PlayerPrefs and applies them;
 * OnMetaDataGrabFail falls back to what was stored or to the scene's defaults. A delayed apply
 * after the first frame starts the ads from the saved state, unless remote settings have disabled
 * them for this run. The PlayerPrefs keys are checked letter by letter, because changing one would
 * lose values that are already saved.
 */
#include "services/ads/mediation_state_manager.h"

#include <gtest/gtest.h>

#include "platform/storage/number_format.h"
#include "platform/storage/player_prefs.h"
#include "services/ads/adbom_banner_control.h"
#include "services/ads/mediation_ads_fixture.h"
#include "services/common/set_up_singleton.h"

namespace game::testing {
namespace {

using engine::PlayerPrefs;

// Stands in for the other banner system and records its calls in order. The state manager is never
// handed this object; its calls arrive because Awake registers the object as a singleton.
class FakeAdbomBanner : public engine::Behaviour, public AdbomBannerControl {
 public:
  static inline engine::Ref<FakeAdbomBanner> instance;
  std::vector<std::string> calls;
  void Awake() override { SetUpSingleton(*this, instance); }
  void SetAdbomBannerPosition(int position) override {
    calls.push_back("position " + std::to_string(position));
  }
  void InitializeAndShowBannerAd() override { calls.push_back("show"); }
  void DestroyBannerView() override { calls.push_back("destroy"); }
};

class MediationStateTest : public MediationAdsFixture {
 protected:
  // Members are initialised in the order of their declaration, so the banner is registered before
  // the state manager exists.
  MediationStateTest()
      : adbom(world.Create("Adbom").AddComponent<FakeAdbomBanner>()),
        state(world.Create("State").AddComponent<MediationStateManager>()) {}

  static AdsMetaData AdsOn() {
    AdsMetaData data;
    data.AdsAreON = true;
    data.BannerStateIsON = true;
    data.InterstitialCoolDown = 45.5f;
    data.LevelPlayBannerPos = 8;
    data.AdbomBannerPos = 3;
    return data;
  }

  FakeAdbomBanner& adbom;
  MediationStateManager& state;
};

TEST_F(MediationStateTest, AFailedFetchWithNothingSavedStartsTheAdsFromTheSceneDefaults) {
  state._defaultBannerState = true;
  state.OnMetaDataGrabFail();
  EXPECT_TRUE(ads.ShowMediationBanner());
  EXPECT_EQ(ads.InterstitialsCooldown(), 90);
  EXPECT_EQ(sdk().initCalls.size(), 1u);
  EXPECT_TRUE(adbom.calls.empty());
  // Falling back to defaults must not look like a successful fetch on the next run, so the marker
  // stays unset.
  EXPECT_FALSE(PlayerPrefs::HasKey("CHECKIN_DONE"));
}

TEST_F(MediationStateTest, RemoteAdsOnSaveTheStateAndStartTheAdsAtTheSavedPosition) {
  // With a comma as separator the cooldown is saved as "45,5". The manager must still end up with
  // 45.5, so saving and reading have to agree on the format.
  engine::NumberFormat::SetDecimalSeparator(',');
  state.AfterMetadataGrabbing(AdsOn());
  engine::NumberFormat::SetDecimalSeparator('.');

  EXPECT_EQ(PlayerPrefs::GetInt("CHECKIN_DONE"), 1);
  EXPECT_EQ(PlayerPrefs::GetString("CoolingDowno"), "45,5");
  EXPECT_EQ(PlayerPrefs::GetString("LastSvdBnneroStatus"), "true");
  // The fallback of -1 tells a saved 0 from a key that was never written.
  EXPECT_EQ(PlayerPrefs::GetInt("LastSvdBnneroProvider", -1), 0);
  EXPECT_EQ(PlayerPrefs::GetInt("LastSvdLvlPlayBnneroProvider"), 8);
  EXPECT_TRUE(PlayerPrefs::HasKey("LastSvdLvlPlayBnneroCustomX"));
  EXPECT_TRUE(PlayerPrefs::HasKey("LastSvdLvlPlayBnneroCustomY"));
  EXPECT_EQ(PlayerPrefs::GetInt("LastSvdAdbomBnneroProvider"), 3);
  // AdsOn() does not set the automatic interstitial fields, so this value and the next come from
  // defaults.
  EXPECT_EQ(PlayerPrefs::GetString("LastSvdAutoIntersititalsState"), "false");
  EXPECT_EQ(PlayerPrefs::GetFloat("LastSvdAutoInterstCountDownToShow"), 3.0f);

  EXPECT_EQ(ads.InterstitialsCooldown(), 45.5f);
  EXPECT_EQ(state.InterstitialCountDown(), 45.5f);
  EXPECT_TRUE(ads.ShowMediationBanner());
  EXPECT_EQ(ads._mediationBannerPos.description(), "BottomLeft");
  EXPECT_EQ(sdk().initCalls.size(), 1u);

  state.AfterMetadataGrabbing(AdsOn());  // applied again: no second initialisation
  EXPECT_EQ(sdk().initCalls.size(), 1u);
}

TEST_F(MediationStateTest, RemoteValuesAtTheirEdges) {
  AdsMetaData data = AdsOn();
  data.InterstitialCoolDown = 0;
  // Presets run from 1 to 10, so 12 is out of range and is saved as 1.
  data.LevelPlayBannerPos = 12;
  // Provider 1 hands the banner to the other system, which must get its position before it is told
  // to show.
  data.BannerProvider = 1;
  state.AfterMetadataGrabbing(data);
  EXPECT_EQ(PlayerPrefs::GetString("CoolingDowno"), "0");
  EXPECT_EQ(PlayerPrefs::GetInt("LastSvdLvlPlayBnneroProvider"), 1) << "the default preset";
  EXPECT_FALSE(ads.ShowMediationBanner()) << "the first system shows the banner";
  EXPECT_EQ(adbom.calls, (std::vector<std::string>{"position 3", "show"}));

  // Zero is not replaced by 1, which would give TopCenter; it reaches the mapping, where it ends
  // up as BottomCenter.
  data.LevelPlayBannerPos = 0;
  state.AfterMetadataGrabbing(data);
  EXPECT_EQ(state.CurrentMediationBannerPos().description(), "BottomCenter");
}

TEST_F(MediationStateTest, OnlyTheThreeSpellingsOfTrueSwitchTheSavedBannerOn) {
  for (const char* text : {"true", "True", "TRUE", "tRue", "yes", "false"}) {
    PlayerPrefs::SetString("LastSvdBnneroStatus", text);
    // Each round goes through the failed-fetch path, which reads the saved text again.
    state.OnMetaDataGrabFail();
    // Wrapped in string_view because comparing the plain pointers would compare addresses instead
    // of text.
    const bool on = std::string_view(text) == "true" || std::string_view(text) == "True" ||
                    std::string_view(text) == "TRUE";
    EXPECT_EQ(ads.ShowMediationBanner(), on) << text;
  }
}

TEST_F(MediationStateTest, PresetsMapToTheSdkPositions) {
  // Numbers without a preset of their own, such as 0 and 42, map to BottomCenter. The point {5, 6}
  // is passed every time but matters only for Custom.
  const std::vector<std::pair<int, std::string>> table{
      {1, "TopCenter"},   {2, "BottomCenter"}, {3, "TopLeft"},      {4, "TopRight"},
      {5, "CenterLeft"},  {6, "Center"},       {7, "CenterRight"},  {8, "BottomLeft"},
      {9, "BottomRight"}, {10, "Custom"},      {0, "BottomCenter"}, {42, "BottomCenter"}};
  for (const auto& [preset, name] : table) {
    auto position = MediationStateManager::PresetToBannerPosition(
        static_cast<MediationBannerPreset>(preset), {5, 6});
    EXPECT_EQ(position.description(), name) << preset;
  }
  EXPECT_EQ(
      MediationStateManager::PresetToBannerPosition(MediationBannerPreset::Custom, {5, 6}).point(),
      (engine::Vector2{5, 6}));
}

class MediationStateStartTest : public MediationStateTest,
                                public ::testing::WithParamInterface<std::tuple<bool, bool, bool>> {
};

TEST_P(MediationStateStartTest, TheSavedStateIsAppliedFiveSecondsAfterTheFirstFrame) {
  const auto [directly, saved, expectStart] = GetParam();
  // Both inputs are set before the first step, so they are in place when the delay begins.
  state._activateAdsDirectly = directly;
  if (saved) PlayerPrefs::SetInt("CHECKIN_DONE", 1);
  // 4.9 s and then 5.1 s in total enclose the 5 s delay from both sides.
  world.StepSeconds(4.9);
  EXPECT_TRUE(sdk().initCalls.empty());
  world.StepSeconds(0.2);
  EXPECT_EQ(sdk().initCalls.size(), expectStart ? 1u : 0u);
}

// The values are direct activation, saved state and expected start: either of the first two is
// enough to start the ads.
INSTANTIATE_TEST_SUITE_P(Cases, MediationStateStartTest,
                         ::testing::Values(std::tuple{false, false, false},
                                           std::tuple{false, true, true},
                                           std::tuple{true, false, true},
                                           std::tuple{true, true, true}));

TEST_F(MediationStateTest, RemoteAdsOffKeepTheAdsOffForTenSecondsOfRealTime) {
  // With this marker saved, the delayed apply would normally start the ads, so the last check of
  // the test means something.
  PlayerPrefs::SetInt("CHECKIN_DONE", 1);
  state._defaultBannerState = false;
  world.Step();            // the saved state is applied 5 s later
  ads.InitMediationAds();  // an initialisation under way
  AdsMetaData off;
  off.DisableAdsEvenWithStatePrefSaved = true;
  off.InterstitialCoolDown = 30;
  // Game time stands still from here on, so the repeated switching-off below can only be running
  // on real time.
  engine::Time::timeScale = 0;
  state.AfterMetadataGrabbing(off);

  EXPECT_TRUE(state.adsDisabled);
  EXPECT_FALSE(PlayerPrefs::HasKey("CHECKIN_DONE"));
  Deliver();
  EXPECT_TRUE(ads.AreAdsInitialized()) << "the routine does not stop the initialisation";
  world.StepSeconds(0.5);
  EXPECT_FALSE(ads.AreAdsInitialized()) << "forced back every 0.5 s";
  EXPECT_EQ(ads.InterstitialsCooldown(), 30);
  world.StepSeconds(10);
  // One call every 0.5 s for 10 s makes 20. The test steps 10.5 s in all, so it also shows that
  // the calls stop.
  EXPECT_EQ(std::count(adbom.calls.begin(), adbom.calls.end(), "destroy"), 20);
  engine::Time::timeScale = 1;

  // Clears the flag, so that an already initialised manager cannot be the reason why no second
  // init call follows.
  ads.SetAreAdsInitialized(false);
  world.StepSeconds(5);  // the pending saved-state apply
  EXPECT_EQ(sdk().initCalls.size(), 1u) << "nothing starts the ads again in this run";
}

TEST_F(MediationStateTest, RemoteAdsOffWithoutTheSwitchChangeNothing) {
  PlayerPrefs::SetInt("CHECKIN_DONE", 1);
  // The default settings leave DisableAdsEvenWithStatePrefSaved unset; without it, remote ads
  // being off must not touch the saved state.
  AdsMetaData off;
  state.AfterMetadataGrabbing(off);
  world.StepSeconds(1);
  EXPECT_FALSE(state.adsDisabled);
  EXPECT_TRUE(PlayerPrefs::HasKey("CHECKIN_DONE"));
  EXPECT_TRUE(adbom.calls.empty());
}

}  // namespace
}  // namespace game::testing
