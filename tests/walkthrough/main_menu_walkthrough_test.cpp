/*
 * Runs the main menu from the consent scene to the start of level 1, once for each stored
 * progress. WalkthroughRun gives every case its own world with the network off, and the helpers
 * find widgets by name and press them through their Button. The progress has to be stored before
 * the scenes load. The settings and privacy checks run in the first-start case only.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/app/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/slider.h"
#include "scenes/scene_registry.h"
#include "services/consent/consents_manager.h"
#include "support/world.h"

namespace game {
namespace {

using engine::GameObject;

// Relies on Find skipping hidden objects, so false means either hidden or absent.
bool Shown(const char* name) {
  return GameObject::Find(name) != nullptr;
}

// A shown button, pressed the way the window does.
void Press(const std::string& name) {
  // A failed ASSERT leaves only Press, so the caller goes on after a missing button.
  GameObject* go = GameObject::Find(name);
  ASSERT_NE(go, nullptr) << name << " is not shown";
  go->GetComponent<engine::Button>()->Click();
}

int ActiveBuildIndex() {
  return engine::SceneManager::GetActiveScene().buildIndex();
}

// Offline, as a first start without the consent flow goes.
class WalkthroughRun {
 public:
  WalkthroughRun() {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    RegisterScenes();
  }
  // Reachability is global and outlives the world, so it is set back for the tests that follow,
  // even when an ASSERT ends a case early.
  ~WalkthroughRun() {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
  }

  test::World world;
};

void CheckSettingsPanel(test::World& world) {
  Press("Settings Button");
  ASSERT_TRUE(Shown("Settings Panel"));
  // The value is stored as text with two decimals.
  GameObject::Find("Speed Slider")->GetComponent<engine::Slider>()->SetValue(2.0f);
  EXPECT_EQ(engine::PlayerPrefs::GetString("Char_speedo"), "2.00");
  Press("Close Button");
  world.Step();
  EXPECT_FALSE(Shown("Settings Panel"));
  EXPECT_TRUE(Shown("Main Panel"));
}

// The policy page opens; the options button stays hidden outside the consent region.
void CheckPrivacyButtons() {
  EXPECT_FALSE(Shown("Privacy Options Button"));
  // Emptied first, so that the one address found below comes from this press.
  engine::Application::ClearOpenedUrls();
  Press("Privacy Policy Button");
  ASSERT_EQ(engine::Application::OpenedUrls().size(), 1u);
  EXPECT_EQ(engine::Application::OpenedUrls()[0], ConsentsManager::DevPrivacyPolicyLink());
}

TEST(Walkthrough, MainMenu) {
  struct Case {
    std::optional<int> storedProgress;
    int playable;
  };
  // Without stored progress level 1 is playable, and progress past the last level is capped: 9
  // still gives 6.
  const Case cases[] = {{std::nullopt, 1}, {1, 1}, {3, 3}, {6, 6}, {9, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.storedProgress ? "progress " + std::to_string(*c.storedProgress)
                                  : "first start");
    WalkthroughRun run;
    test::World& world = run.world;
    if (c.storedProgress) engine::PlayerPrefs::SetInt("Last_LevelPROG", *c.storedProgress);

    world.engine().LoadSceneNow(kConsentScene);
    world.Step();
    ASSERT_EQ(ActiveBuildIndex(), kMainMenuScene) << "the consent scene goes on at once";
    EXPECT_TRUE(Shown("Start-up Panel"));
    EXPECT_FALSE(Shown("Main Panel"));
    // The start-up panel stays for 15 s. The extra frame keeps the check off the exact boundary.
    world.StepSeconds(15);
    world.Step();
    EXPECT_FALSE(Shown("Start-up Panel"));
    ASSERT_TRUE(Shown("Main Panel"));
    const auto& sent = engine::AnalyticsSdk::SentEvents();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].name, "AppIdentifier");
    if (!c.storedProgress) {
      CheckSettingsPanel(world);
      CheckPrivacyButtons();
    }

    Press("Play Button");
    ASSERT_TRUE(Shown("Level Selection Panel"));
    for (int level = 1; level <= 6; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      const std::string name = "Level " + std::to_string(level) + " Button";
      GameObject& button = *GameObject::Find(name);
      const bool playable = level <= c.playable;
      EXPECT_EQ(button.GetComponent<engine::Button>()->interactable, playable);
      // The first child is shown exactly when the button cannot be pressed.
      EXPECT_EQ(button.transform().GetChild(0).gameObject().activeSelf(), !playable)
          << "the lock mark";
    }
    // Presses the first locked level, such as level 4 for progress 3. With all six playable there
    // is none to press.
    if (c.playable < 6) {
      Press("Level " + std::to_string(c.playable + 1) + " Button");
      EXPECT_FALSE(Shown("Loading Panel")) << "a locked level does not load";
    }

    Press("Level 1 Button");
    EXPECT_TRUE(Shown("Loading Panel"));
    // Brackets the loading time of about 5 s: the menu is still active at 4.98 s, and one more
    // frame brings level 1.
    world.StepSeconds(4.98);
    EXPECT_EQ(ActiveBuildIndex(), kMainMenuScene);
    world.Step();
    EXPECT_EQ(ActiveBuildIndex(), LevelScene(1));
    EXPECT_NE(GameObject::Find("Player"), nullptr) << "level 1 is played in the house";
  }
}

}  // namespace
}  // namespace game
