/*
 * Checks the privacy controls outside the consent scene: the options button, the policy button and
 * the notice box. The tests build small object trees by hand, wire the components' fields directly
 * and then click or call them. Results are read from the SDK request counts, the list of opened
 * URLs and the objects' active state. The fixture's world, stored preferences and ads manager are
 * shared by all rounds of a loop within one test, so the order of the rounds can matter.
 */
#include <gtest/gtest.h>

#include "consent_flow_fixture.h"
#include "platform/engine/time.h"
#include "platform/storage/player_prefs.h"
#include "services/consent/android_pp_box_manager.h"
#include "services/consent/gdpr_options_btn_controller.h"
#include "services/consent/privacy_policy_btn.h"

namespace game {
namespace {

using engine::PlayerPrefs;

class PrivacyButtonsTest : public ::testing::Test, public testing::ConsentFlowRun {
 protected:
  // The options button on a menu that is shown after the test's set-up.
  engine::GameObject& OptionsButton() {
    auto& menu = world.Create("Menu");
    // The menu is inactive while the controller gets its fields, so the controller goes live only
    // at SetActive(true), with its button already wired and the test's flags already set.
    menu.SetActive(false);
    auto& controller = menu.AddComponent<GDPROptionsBtnController>();
    auto& button = world.Create("Privacy Options Button", &menu.transform());
    controller._privacyOptionsBtnObj = &button;
    controller._privacyOptionsBtn = &button.AddComponent<engine::Button>();
    menu.SetActive(true);
    return button;
  }
  // The base class is complete before this initializer runs, so the world already exists. The
  // world owns the component; this is only a reference to it.
  AdbomAdsManager& adbom = world.Create("Ads").AddComponent<AdbomAdsManager>();
};

TEST_F(PrivacyButtonsTest, OptionsButtonFollowsTheRegionFlagAndTheRemoteSwitch) {
  struct Case {
    bool inRegion;
    bool remoteShows;
    bool shown;
  };
  // The round outside the region has to come first: the flag is stored by the second round and is
  // not removed again. Only flag and remote switch together show the button.
  for (const Case& c :
       {Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    SCOPED_TRACE(::testing::Message() << c.inRegion << c.remoteShows);
    if (c.inRegion) PlayerPrefs::SetInt("PrefPlayerIsInEEA", 1);
    adbom.showGdprOptions = c.remoteShows;
    EXPECT_EQ(OptionsButton().activeSelf(), c.shown);
  }
}

TEST_F(PrivacyButtonsTest, DismissedOptionsFormRestartsTheSdkAndChecksTheBanner) {
  PlayerPrefs::SetInt("PrefPlayerIsInEEA", 1);
  adbom.useAdbomBanner = true;
  // The form ends with an error here, the harder case: the ads SDK must still be initialized once
  // and one banner loaded.
  consent().privacyOptionsError = engine::ConsentError{1, "failed"};
  OptionsButton().GetComponent<engine::Button>()->Click();
  StepSeconds(1);
  EXPECT_EQ(consent().privacyOptionsRequests, 1);
  EXPECT_EQ(ads().initializeRequests, 1) << "also after an error";
  EXPECT_EQ(ads().bannerLoads.size(), 1u);
}

TEST_F(PrivacyButtonsTest, PrivacyPolicyButtonOpensThePageOrHides) {
  for (bool active : {true, false}) {
    // Opened URLs outlive a round, so without this the second round would count the page opened by
    // the first.
    engine::Application::ClearOpenedUrls();
    auto& go = world.Create("Privacy Policy");
    auto& ppBtn = go.AddComponent<PrivacyPolicyBtn>();
    ppBtn._ppBtn = &go.AddComponent<engine::Button>();
    ppBtn._btnImg = &go.AddComponent<engine::Image>();
    auto& label = world.Create("Label", &go.transform());
    ppBtn._otherComponents.emplace_back(&label);
    ppBtn._activateOnAndroid = active;
    // One frame lets the component set itself up from the fields before the click; when it is
    // switched off, the click must open nothing and the label must be hidden.
    Step();
    ppBtn._ppBtn->Click();
    EXPECT_EQ(engine::Application::OpenedUrls().size(), active ? 1u : 0u);
    EXPECT_EQ(label.activeSelf(), active);
  }
}

TEST_F(PrivacyButtonsTest, NoticeBoxIsShownUntilTheFirstAgreeClick) {
  auto& go = world.Create("Notice");
  auto& box = go.AddComponent<AndroidPPBoxManager>();
  box._ppNoticeCanvas = &world.Create("Notice Canvas");
  Step();
  EXPECT_FALSE(box._ppNoticeCanvas->activeSelf());
  int closed = 0;
  // Time is stopped beforehand so that the check for 1 after the agree click proves that the click
  // restarts it.
  engine::Time::timeScale = 0;
  box.ShowPpNoticeMessage([&] { ++closed; });
  EXPECT_TRUE(box._ppNoticeCanvas->activeSelf());
  engine::Application::ClearOpenedUrls();
  // Reading the policy is not an answer: the page opens and the notice stays up.
  box.OnPpLinkBtnClick();
  EXPECT_EQ(engine::Application::OpenedUrls(),
            std::vector<std::string>{AndroidPPBoxManager::PrivacyPolicyLink()});
  EXPECT_TRUE(box._ppNoticeCanvas->activeSelf());
  box.OnAgreeOrNotBtnClick();
  EXPECT_FALSE(box._ppNoticeCanvas->activeSelf());
  EXPECT_EQ(engine::Time::timeScale, 1.0f);
  EXPECT_EQ(closed, 1);
  // Once agreed, the callback runs within the call itself, taking the count from 1 to 2 without
  // showing the canvas.
  box.ShowPpNoticeMessage([&] { ++closed; });
  EXPECT_EQ(closed, 2);
  EXPECT_FALSE(box._ppNoticeCanvas->activeSelf());
  EXPECT_EQ(AndroidPPBoxManager::instance, &box);
}

}  // namespace
}  // namespace game
