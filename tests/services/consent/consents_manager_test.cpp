/*
 * Runs the real consent scene from load to main menu and checks which way the flow takes. Each
 * test sets its inputs first (reachability, region, remote settings, stored flag, SDK errors),
 * calls Start, steps frames, and then reads the manager's fields, the active scene, the SDK
 * request counts and the analytics events. The order under test is remote settings, consent
 * update, the game's own pop-up, the SDK form, and the menu, with steps dropping out depending on
 * the inputs. Within namespace game, a bare testing means game::testing, which is why the gtest
 * names carry a leading colon pair.
 */
#include "services/consent/consents_manager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "consent_flow_fixture.h"
#include "platform/storage/player_prefs.h"
#include "scenes/scene_registry.h"

namespace game {
namespace {

using engine::PlayerPrefs;

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::Not;

// Expected colour of the Play Now label while its button is disabled. The channels are 0 to 255
// values scaled to 0 to 1, so 54 becomes about 0.21; the float divisor keeps this from being an
// integer division that gives 0.
constexpr engine::Color kDimText{54 / 255.0f, 52 / 255.0f, 45 / 255.0f, 1};

int ActiveBuildIndex() {
  return engine::SceneManager::GetActiveScene().buildIndex();
}

// The real consent scene, online.
class ConsentFlowRun : public testing::ConsentFlowRun {
 public:
  ConsentsManager& Start(bool inRegion) {
    RegisterScenes();
    // The region is set before the scene loads, so the manager's first frame already runs with it.
    // Tests go on using the returned manager after the menu has replaced the consent scene, so
    // they rely on it outliving that scene.
    consent().inConsentRegion = inRegion;
    world.engine().LoadSceneNow(kConsentScene);
    Step();
    return *ConsentsManager::Instance;
  }
};

class ConsentFlowTest : public ::testing::Test, public ConsentFlowRun {};

TEST_F(ConsentFlowTest, OfflineStartLoadsTheMenuAtOnce) {
  // This overrides the online state set by the fixture's constructor; the fixture's destructor
  // puts it back for the next test.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  Start(true);
  EXPECT_EQ(ActiveBuildIndex(), kMainMenuScene);
  EXPECT_EQ(consent().updateRequests, 0);
  EXPECT_EQ(server.requests(), 0);
  EXPECT_THAT(EventNames(), Not(Contains(HasSubstr("GDPR"))));
}

TEST_F(ConsentFlowTest, OutsideTheRegionTheMenuFollowsTheUpdate) {
  // The remote settings ask for the pop-up here, so its absence below is due to the region alone.
  settingsBody = R"({"showCustomPopupUIBeforeCmp": true})";
  ConsentsManager& consents = Start(false);
  Step(10);
  EXPECT_TRUE(consents.settingsAreGrabbed);
  EXPECT_EQ(consent().updateRequests, 1);
  EXPECT_EQ(ActiveBuildIndex(), kMainMenuScene);
  EXPECT_FALSE(consents._customGdprPopUpCanvasObj->activeSelf());
  EXPECT_EQ(consent().formRequests, 0);
  EXPECT_THAT(EventNames(), Not(Contains(HasSubstr("GDPR"))));
}

TEST_F(ConsentFlowTest, UnreachableSettingsDelayTheConsentStepByFiveSeconds) {
  // With settingsBody left empty the server answers 404. The update is then held back for five
  // seconds: none after 4.9 s, one after 5.1 s.
  Start(false);
  StepSeconds(4.9);
  EXPECT_EQ(consent().updateRequests, 0);
  StepSeconds(0.2);
  EXPECT_EQ(consent().updateRequests, 1);
  Step(2);
  EXPECT_EQ(ActiveBuildIndex(), kMainMenuScene);
}

TEST_F(ConsentFlowTest, FirstRunInTheRegionGoesThroughPopUpAndForm) {
  ConsentsManager& consents = Start(true);
  // No settings are served, so the run has to get past the five-second wait and then uses the
  // default pop-up settings.
  StepSeconds(5.2);
  ASSERT_TRUE(consents._customGdprPopUpCanvasObj->activeSelf());
  EXPECT_TRUE(consents._normalStylePopUpPanelObj->activeSelf());
  EXPECT_FALSE(consents._bomStylePanelObj->activeSelf());
  EXPECT_EQ(consents._appNameText->text, "Grimble 2 GDPR");
  EXPECT_EQ(EventNames(), std::vector<std::string>{"GDPR_MyPopUp_SHOWN"});
  EXPECT_TRUE(engine::MainThreadDispatcher::Instance().draining());

  engine::Button& playNow = *consents._playNowBtn;
  EXPECT_FALSE(playNow.interactable);
  EXPECT_EQ(consents._playNowText->color, kDimText);
  Press("I Accept Button");
  EXPECT_TRUE(playNow.interactable);
  EXPECT_TRUE(consents._IacceptCheckmarkObj->activeSelf());
  EXPECT_EQ(consents._playNowBtnImage->color, consents._btnAcceptedGreenColor);
  Press("I Accept Button");
  EXPECT_FALSE(playNow.interactable);
  EXPECT_EQ(consents._playNowBtnImage->color, consents._btnYellowColor);
  EXPECT_EQ(consents._playNowText->color, kDimText);
  // The first two presses switched acceptance on and off again; this third one leaves it on, so
  // that Play Now can be used below.
  Press("I Accept Button");

  Press("Privacy Policy Button");
  EXPECT_EQ(engine::Application::OpenedUrls().back(), ConsentsManager::DevPrivacyPolicyLink());
  Press("Play Now Button");
  EXPECT_EQ(EventNames().back(), "GDPR_MyPopUp_Accepted");
  EXPECT_FALSE(consents._customGdprPopUpCanvasObj->activeSelf());
  // The form exists without another frame being stepped, so pressing Play Now has to request it
  // directly.
  ASSERT_NE(consent().form(), nullptr) << "the SDK form follows the pop-up";
  Step(10);
  EXPECT_EQ(ActiveBuildIndex(), kConsentScene) << "waits for the form";

  Press("Consent Form Accept");
  Step(10);
  // The region flag is checked only after the form was accepted;
  // LaterRunShowsTheFormWithoutThePopUp starts from this stored value.
  EXPECT_EQ(PlayerPrefs::GetInt("PrefPlayerIsInEEA"), 1);
  EXPECT_FALSE(engine::MainThreadDispatcher::Instance().draining());
  EXPECT_EQ(ActiveBuildIndex(), kMainMenuScene);
  EXPECT_EQ(consent().updateRequests, 1);
}

TEST(ConsentFlow, RemoteSettingsShapeThePopUp) {
  struct Case {
    const char* body;
    bool popUpShown;
    bool playNowEnabled;
    bool normalStyle;
  };
  // Each row changes one thing against the defaults, which are: pop-up shown, Play Now disabled
  // until acceptance, normal style. The last two rows hold valid JSON of the wrong type, a null
  // document and a string in place of a bool, and both have to leave the defaults standing.
  const Case cases[] = {
      {R"({"forceAcceptPopupToContinue": false})", true, true, true},
      {R"({"showCustomPopupUIBeforeCmp": false})", false, false, true},
      {R"({"useNormalStylePopUp": false})", true, false, false},
      {"null", true, false, true},
      {R"({"useNormalStylePopUp": "no"})", true, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    // A run for each row gives it its own world and server, so no row sees what an earlier one
    // stored or sent.
    ConsentFlowRun run;
    run.settingsBody = c.body;
    ConsentsManager& consents = run.Start(true);
    // Long enough for the five-second wait too, so the check holds whether a body is accepted or
    // treated as missing.
    run.StepSeconds(5.2);
    EXPECT_EQ(consents._customGdprPopUpCanvasObj->activeSelf(), c.popUpShown);
    EXPECT_EQ(consents._normalStylePopUpPanelObj->activeSelf(), c.normalStyle);
    EXPECT_EQ(consents._bomStylePanelObj->activeSelf(), !c.normalStyle);
    // Each style has its own Play Now button, so the check has to look at the one on the active
    // panel.
    const engine::Button& playNow =
        c.normalStyle ? *consents._playNowBtn : *consents._bomStylePlayNowBtn;
    if (c.popUpShown) {
      EXPECT_EQ(playNow.interactable, c.playNowEnabled);
      EXPECT_EQ(run.EventNames(), std::vector<std::string>{"GDPR_MyPopUp_SHOWN"});
    } else {
      EXPECT_THAT(run.EventNames(), Not(Contains(HasSubstr("GDPR"))));
      EXPECT_NE(run.consent().form(), nullptr) << "the SDK form follows at once";
    }
  }
}

TEST_F(ConsentFlowTest, LookAlikeStyleTogglesItsConsentButton) {
  settingsBody = R"({"useNormalStylePopUp": false})";
  ConsentsManager& consents = Start(true);
  Step(10);
  ASSERT_TRUE(consents._bomStylePanelObj->activeSelf());
  EXPECT_EQ(consents._bomStyleTitleText->text,
            "Grimble 2 asks for your consent to use your personal data to:");
  Press("Bom Style Consent Button");
  EXPECT_TRUE(consents._bomStylePlayNowBtn->interactable);
  EXPECT_EQ(consents._bomStyleConsentBtnImage->color, consents._btnAcceptedGreenColor);
  EXPECT_EQ(consents._bomStyleConsentText->color, consents._greyTextColor);
  Press("Bom Style Consent Button");
  EXPECT_FALSE(consents._bomStylePlayNowBtn->interactable);
  EXPECT_EQ(consents._bomStylePlayNowBtnImage->color, consents._greyTextColor);
  // Two presses have cancelled each other out, so a third is needed before Play Now can close the
  // pop-up.
  Press("Bom Style Consent Button");
  Press("Bom Style Play Now Button");
  EXPECT_FALSE(consents._customGdprPopUpCanvasObj->activeSelf());
  EXPECT_NE(consent().form(), nullptr);
}

TEST_F(ConsentFlowTest, LaterRunShowsTheFormWithoutThePopUp) {
  // The stored flag has to be there before Start. It suppresses the pop-up and its events, but not
  // the SDK form.
  PlayerPrefs::SetInt("PrefPlayerIsInEEA", 1);
  settingsBody = "{}";
  ConsentsManager& consents = Start(true);
  Step(10);
  EXPECT_FALSE(consents._customGdprPopUpCanvasObj->activeSelf());
  EXPECT_NE(consent().form(), nullptr);
  EXPECT_THAT(EventNames(), Not(Contains(HasSubstr("GDPR"))));
}

TEST(ConsentFlow, ConsentSdkFailuresStillReachTheMenu) {
  struct Case {
    const char* name;
    bool updateFails;
  };
  for (const Case& c : {Case{"update error", true}, Case{"form error", false}}) {
    SCOPED_TRACE(c.name);
    ConsentFlowRun run;
    // Without the pop-up nothing waits for a press, so the flow runs into the SDK error by itself.
    run.settingsBody = R"({"showCustomPopupUIBeforeCmp": false})";
    if (c.updateFails) run.consent().updateError = engine::ConsentError{1, "failed"};
    // Set in both rounds: in the first one the update fails as well, in the second the update
    // succeeds and the form is what fails.
    run.consent().formError = engine::ConsentError{2, "failed"};
    run.Start(true);
    run.Step(10);
    EXPECT_EQ(ActiveBuildIndex(), kMainMenuScene);
    // HasKey tells a missing flag from a stored 0: after a failure nothing at all may be written
    // about the region.
    EXPECT_FALSE(PlayerPrefs::HasKey("PrefPlayerIsInEEA"));
  }
}

}  // namespace
}  // namespace game
