#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "gameplay/interaction/service_requests.h"
#include "gameplay/menu/main_menu_manager.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "support/world.h"

namespace game {
namespace {

using engine::GameObject;
using engine::PlayerPrefs;
using Panel = MainMenuManager::PanelIndex;

// The first ad system's app-open state, which outlives the menus.
struct FakeAppOpenAds {
  int impCounter = 0;
  int frequency = 0;
  bool shownAtStartUp = false;
  bool available = true;
  std::vector<int> shownAtVisits;
  int visit = 0;

  void BindTo(engine::Object& owner) {
    ServiceRequests::mainMenuAppOpenAd.Bind(
        owner, {.impCounter = [this] { return impCounter; },
                .setImpCounter = [this](int v) { impCounter = v; },
                .frequency = [this] { return frequency; },
                .shownAtStartUp = [this] { return shownAtStartUp; },
                .setShownAtStartUp = [this](bool v) { shownAtStartUp = v; },
                .isAvailable = [this] { return available; },
                .show = [this] { shownAtVisits.push_back(visit); }});
  }
};

// A menu scene as the builder makes it, in a run whose services are stood in
// for by an object that survives the visits.
class MainMenuTest : public ::testing::Test {
 protected:
  MainMenuTest() : services(world.Create("Services")) {
    engine::DontDestroyOnLoad(services);
    for (int index = 2; index <= 7; ++index) {
      engine::SceneManager::RegisterScene(index, "Level scene", [](engine::Scene&) {});
    }
  }

  void BindInitialiser(bool initialized) {
    ServiceRequests::systemsHaveBeenInitialized.Bind(services,
                                                     [initialized] { return initialized; });
  }
  void BindInterstitials() {
    ServiceRequests::showInterstitialsAds.Bind(services, [this] { ++interstitials; });
  }

  // A fresh visit of the menu scene.
  MainMenuManager& Visit() {
    world.engine().BuildSceneNow(
        "Menu",
        [this](engine::Scene& scene) {
          menu = &scene.CreateGameObject("Menu").AddComponent<MainMenuManager>();
          for (int i = 0; i < 4; ++i) {
            menu->menuPanels.emplace_back(&scene.CreateGameObject("Panel"));
          }
          for (int i = 0; i < 6; ++i) {
            auto& button =
                world.Create("Level", &menu->menuPanels[Panel::kLevelSelectionPanel]->transform())
                    .AddComponent<engine::Button>();
            world.Create("Lock", &button.transform());
            menu->scenesButtons.emplace_back(&button);
          }
        },
        1);
    return *menu;
  }

  int ShownPanel() const {
    int shown = -1;
    for (size_t i = 0; i < menu->menuPanels.size(); ++i) {
      if (menu->menuPanels[i]->activeSelf()) {
        EXPECT_EQ(shown, -1) << "two panels shown";
        shown = static_cast<int>(i);
      }
    }
    return shown;
  }

  int PlayableLevels() const {
    int playable = 0;
    for (const auto& button : menu->scenesButtons) {
      const bool locked = button->transform().GetChild(0).gameObject().activeSelf();
      EXPECT_EQ(button->interactable, !locked);
      if (button->interactable) ++playable;
    }
    return playable;
  }

  test::World world;
  GameObject& services;
  MainMenuManager* menu = nullptr;
  int interstitials = 0;
};

TEST_F(MainMenuTest, LevelButtonsFollowTheStoredProgressClampedToTheButtons) {
  struct Case {
    std::optional<int> stored;
    int playable;
  };
  const Case cases[] = {{std::nullopt, 1}, {1, 1}, {4, 4}, {6, 6}, {9, 6}, {0, 1}, {-3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? std::to_string(*c.stored) : "missing");
    PlayerPrefs::DeleteAll();
    if (c.stored) PlayerPrefs::SetInt("Last_LevelPROG", *c.stored);
    Visit().OnPlayBtnClicked();
    EXPECT_EQ(ShownPanel(), Panel::kLevelSelectionPanel);
    EXPECT_EQ(PlayableLevels(), c.playable);
    EXPECT_EQ(PlayerPrefs::GetInt("Last_LevelPROG"), c.stored.value_or(1));
  }
}

TEST_F(MainMenuTest, TheStartUpPanelGivesWayToTheMainPanelAfter15Seconds) {
  FakeAppOpenAds ads;
  ads.available = false;
  ads.BindTo(services);
  Visit();
  EXPECT_EQ(ShownPanel(), Panel::kStartUpPanel);
  menu->StartMainMenuFlow();
  menu->StartMainMenuFlow();
  world.StepSeconds(14.5);
  EXPECT_EQ(ads.impCounter, -1) << "one flow lowers the counter once";
  world.StepSeconds(0.48);
  EXPECT_EQ(ShownPanel(), Panel::kStartUpPanel);
  world.Step();
  EXPECT_EQ(ShownPanel(), Panel::kMainPanel);
  EXPECT_EQ(ads.impCounter, -1);
}

TEST_F(MainMenuTest, TheMenuStartsItsOwnFlowOnlyOnceTheServicesWereStarted) {
  struct Case {
    const char* initialiser;
    std::optional<bool> initialized;
    bool started;
  };
  const Case cases[] = {{"none", std::nullopt, false},
                        {"not started yet", false, false},
                        {"started earlier in the run", true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.initialiser);
    ServiceRequests::systemsHaveBeenInitialized = {};
    if (c.initialized) BindInitialiser(*c.initialized);
    Visit();
    world.StepSeconds(16);
    EXPECT_EQ(menu->menuFlowStarted, c.started);
    EXPECT_EQ(ShownPanel(), c.started ? Panel::kMainPanel : Panel::kStartUpPanel);
  }
}

TEST_F(MainMenuTest, TheAppOpenAdFollowsTheMainMenuFrequencyAcrossVisits) {
  struct Case {
    int frequency;
    int availableFromVisit;
    std::vector<int> shownAtVisits;
  };
  const Case cases[] = {{0, 1, {1}},
                        {1, 1, {1, 2, 3, 4, 5, 6, 7}},
                        {3, 1, {1, 4, 7}},
                        // Visits without an ad still count toward the next show.
                        {2, 3, {3, 5, 7}}};
  BindInitialiser(true);
  for (const Case& c : cases) {
    SCOPED_TRACE("frequency " + std::to_string(c.frequency));
    FakeAppOpenAds ads;
    ads.frequency = c.frequency;
    ads.BindTo(services);
    for (ads.visit = 1; ads.visit <= 7; ++ads.visit) {
      ads.available = ads.visit >= c.availableFromVisit;
      Visit();
      world.Step();  // the first frame starts the flow
      world.StepSeconds(15);
      EXPECT_EQ(ShownPanel(), Panel::kMainPanel);
    }
    EXPECT_EQ(ads.shownAtVisits, c.shownAtVisits);
  }
}

TEST_F(MainMenuTest, ButtonsGoOnWithOrWithoutAnAdsManager) {
  for (bool adsManager : {false, true}) {
    SCOPED_TRACE(adsManager ? "with an ads manager" : "without");
    ServiceRequests::showInterstitialsAds = {};
    if (adsManager) BindInterstitials();
    interstitials = 0;
    PlayerPrefs::SetInt("Last_LevelPROG", 6);
    Visit();
    menu->OnSettingsBtnClicked();
    menu->OnPlayBtnClicked();
    EXPECT_EQ(ShownPanel(), Panel::kLevelSelectionPanel);
    menu->OnSceneLoadBtnClicked(6);
    EXPECT_EQ(ShownPanel(), Panel::kLoadingPanel);
    world.StepSeconds(4.98);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 1);
    world.Step();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), 7);
    EXPECT_EQ(interstitials, adsManager ? 3 : 0);
  }
}

TEST_F(MainMenuTest, TheDebugButtonLogsTheRewardedResultWhileTheMenuLasts) {
  constexpr const char* kLine = "DEBUUUU REWARDED COMPLETED, RewardPlayer: ";
  Visit().DebugRewardedAdBtnClick();
  EXPECT_FALSE(engine::Log::Contains(kLine)) << "no ads manager, no request";

  RewardCallback pending;
  ServiceRequests::showRewardedVideoForAReward.Bind(
      services, [&](RewardCallback callback) { pending = std::move(callback); });
  menu->DebugRewardedAdBtnClick();
  pending(true);
  EXPECT_TRUE(engine::Log::Contains(std::string(kLine) + "True"));
  menu->DebugRewardedAdBtnClick();
  pending(false);
  EXPECT_TRUE(engine::Log::Contains(std::string(kLine) + "False"));

  engine::Log::Clear();
  menu->DebugRewardedAdBtnClick();
  Visit();
  pending(true);
  EXPECT_FALSE(engine::Log::Contains(kLine)) << "the answer came after the menu was gone";
}

}  // namespace
}  // namespace game
