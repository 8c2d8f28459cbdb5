/*
 * Drives the more-games button, its panel and the other-chapter links through scenes built by
 * hand, with no remote list involved. Each run builds its scene and steps one frame, so the
 * components are already waiting when the test begins. A test then writes straight into the
 * manager's public data and advances the simulated clock to see when the waiting components
 * notice. The expected times are therefore counted from that first frame or from the moment the
 * panel was opened. Results are read back from the engine components and from the list of opened
 * URLs.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "promo_fixture.h"
#include "services/promotion/button_state_controller.h"
#include "services/promotion/more_g_btn_activator.h"
#include "services/promotion/more_g_manager.h"
#include "services/promotion/panel_more_g_user.h"
#include "services/promotion/promo_settings.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using testing::PromoRun;

// A manager whose data the test sets, the more-games button with its label
// and one extra object, and the panel with four spots.
class PanelRun : public PromoRun {
 public:
  static constexpr int kSpots = 4;

  // With `withManager` false the scene has no MoreGManager, so MakeReady, which dereferences the
  // instance, must not be called on such a run.
  explicit PanelRun(bool withManager = true) {
    world.engine().BuildSceneNow("Menu", [&](engine::Scene& scene) {
      if (withManager) scene.CreateGameObject("MoreGManager").AddComponent<MoreGManager>();
      GameObject& panelObject = scene.CreateGameObject("More Games Panel");
      panel = &panelObject.AddComponent<PanelMoreGUser>();
      for (int i = 0; i < kSpots; ++i) {
        GameObject& spot = GameObject::Create("Spot", &panelObject.transform());
        spot.AddComponent<engine::Image>();
        spot.AddComponent<engine::Button>();
        panel->_moreGamesSpots.emplace_back(&spot);
      }
      GameObject& buttonObject = scene.CreateGameObject("More Games Button");
      image = &buttonObject.AddComponent<engine::Image>();
      button = &buttonObject.AddComponent<engine::Button>();
      activator = &buttonObject.AddComponent<MoreGBtnActivator>();
      activator->_moreGamesPanel = &panelObject;
      activator->_textChildren =
          &GameObject::Create("Label", &buttonObject.transform()).AddComponent<engine::Text>();
      activator->_additionalStuff.emplace_back(&scene.CreateGameObject("Badge"));
      // The listener captures `this` to count calls, so the run has to stay at the address where
      // it was constructed.
      activator->_additionalCallback.AddListener([this] { ++callbacks; });
    });
    // The first frame lets the components begin their waiting before the test changes any data.
    world.Step();
  }

  // Promoted games g0, g1, ... whose images are stored, except those named in `unreadable`.
  void MakeReady(int games, const std::set<int>& unreadable = {}) {
    // The lists are filled directly, as if a download had finished. The same game goes into both
    // the full list and the promotable one.
    MoreGManager& manager = *MoreGManager::instance;
    manager.allGames.emplace();
    for (int i = 0; i < games; ++i) {
      const std::string id = "g" + std::to_string(i);
      GameData game(id, true, id + ".png", "", "https://example.com/store/" + id);
      manager.allGames->allData.push_back(game);
      manager.promotableGames.push_back(game);
      // A damaged file is still stored under the right name, so it is the decoding that fails and
      // not the lookup.
      Store(game.textureFullName,
            unreadable.count(i) ? std::string("damaged") : SamplePng("one_game_icon.png"));
    }
    // Raised after the lists and images are in place. No frame is stepped here, so a waiting
    // component can react at the earliest when the caller advances the world.
    manager.hasGrabbedData = true;
  }

  // Takes the button's interactable flag as the answer and checks that picture, label and badge
  // agree with it. A half-enabled button is thus reported as a failure even where the caller's own
  // expectation holds.
  bool ButtonShown() const {
    const bool shown = button->interactable;
    EXPECT_EQ(image->enabled(), shown);
    EXPECT_EQ(activator->_textChildren->gameObject().activeSelf(), shown);
    EXPECT_EQ(activator->_additionalStuff[0]->activeSelf(), shown);
    return shown;
  }

  // Per spot: the id of the game shown, or "" when the spot is hidden.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const auto& spot : panel->_moreGamesSpots) {
      // The sprite carries the image file's name, so "g0.png" cut at the first dot gives back the
      // id "g0". A hidden spot yields "" whatever sprite it still holds.
      const std::string& sprite = spot->GetComponent<engine::Image>()->sprite.name;
      shown.push_back(spot->activeSelf() ? sprite.substr(0, sprite.find('.')) : "");
    }
    return shown;
  }

  Ref<PanelMoreGUser> panel;
  Ref<engine::Image> image;
  Ref<engine::Button> button;
  Ref<MoreGBtnActivator> activator;
  int callbacks = 0;
};

TEST(MoreGamesButton, EnablesOnceTheDataIsReadyAndOpensThePanel) {
  PanelRun run;
  EXPECT_FALSE(run.ButtonShown());
  EXPECT_FALSE(run.panel->gameObject().activeSelf());
  run.world.StepSeconds(10);
  run.MakeReady(2);
  // The data is ready but no time has passed since, so the button has not looked yet.
  EXPECT_FALSE(run.ButtonShown());
  // The looks are 0.25 s apart (300 attempts in 75 s), so 0.26 s is enough to include one.
  run.world.StepSeconds(0.26);
  ASSERT_TRUE(run.ButtonShown());
  EXPECT_EQ(run.button->onClick.listenerCount(), 1u);
  run.button->Click();
  EXPECT_TRUE(run.panel->gameObject().activeSelf());
  EXPECT_EQ(run.callbacks, 1);
  // With fewer games than spots, the games keep their list order and the two spots left over are
  // hidden.
  EXPECT_EQ(run.Shown(), (std::vector<std::string>{"g0", "g1", "", ""}));
}

TEST(MoreGamesButton, GivesUpAfter75SecondsWhileThePanelStillFillsItself) {
  {
    PanelRun run;
    // 300 attempts at 0.25 s end after 75 s. The counter standing at exactly 300 after 80 s shows
    // that the looking has stopped.
    run.world.StepSeconds(80);
    EXPECT_EQ(run.activator->checkingAttempts, 300);
    // Data arriving after the last attempt changes nothing: the button stays off and gets no click
    // listener.
    run.MakeReady(2);
    run.world.StepSeconds(10);
    EXPECT_FALSE(run.ButtonShown());
    EXPECT_EQ(run.button->onClick.listenerCount(), 0u);
  }
  PanelRun early;
  early.panel->gameObject().SetActive(true);  // opened by other means before the data is ready
  // The data becomes ready 3 s after opening, yet the spots are still empty at 3 + 3.9 = 6.9 s.
  // They are filled at 7.1 s, so the moment is set by the opening and not by the arrival of the
  // data.
  early.world.StepSeconds(3);
  early.MakeReady(2);
  early.world.StepSeconds(3.9);
  EXPECT_EQ(early.Shown(), (std::vector<std::string>(PanelRun::kSpots, "")));
  early.world.StepSeconds(0.2);
  EXPECT_EQ(early.Shown(), (std::vector<std::string>{"g0", "g1", "", ""})) << "7 s after opening";
}

TEST(MoreGamesPanel, FillsItsSpotsWithDistinctRandomGamesThatOpenTheirOwnPage) {
  PanelRun run;
  run.MakeReady(6);
  std::set<std::string> seenFirst;
  for (int refill = 0; refill < 8; ++refill) {
    // Hiding and showing again is what triggers a refill. On the first pass the panel is already
    // hidden.
    run.panel->gameObject().SetActive(false);
    run.panel->gameObject().SetActive(true);
    const std::vector<std::string> shown = run.Shown();
    const std::set<std::string> distinct(shown.begin(), shown.end());
    // Four distinct names without "" among them mean that every spot is filled and no game appears
    // twice, out of six to choose from.
    EXPECT_EQ(distinct.size(), 4u);
    EXPECT_EQ(distinct.count(""), 0u);
    seenFirst.insert(shown[0]);
    for (size_t i = 0; i < shown.size(); ++i) {
      // Cleared before each click, so the comparison below sees the page opened by this one spot.
      engine::Application::ClearOpenedUrls();
      auto* button = run.panel->_moreGamesSpots[i]->GetComponent<engine::Button>();
      // Still one listener after several refills: if each refill added its own, a click would open
      // the pages of earlier games as well.
      EXPECT_EQ(button->onClick.listenerCount(), 1u);
      button->Click();
      EXPECT_EQ(engine::Application::OpenedUrls(),
                std::vector<std::string>{"https://example.com/store/" + shown[i]});
    }
  }
  // Were the first game drawn evenly from six, eight equal draws would have a chance of (1/6)^7,
  // about 1 in 280,000, so a chance failure is very unlikely.
  EXPECT_GT(seenFirst.size(), 1u) << "a new random choice at each opening";
}

TEST(MoreGamesPanel, AGameWhoseImageCannotBeDecodedLeavesItsSpotHidden) {
  PanelRun run;
  run.MakeReady(3, {1});
  run.panel->gameObject().SetActive(true);
  // The hidden spot is not handed on to the next game: g2 keeps the third place, and the fourth is
  // empty because there are just three games.
  EXPECT_EQ(run.Shown(), (std::vector<std::string>{"g0", "", "g2", ""}));
}

TEST(MoreGamesPanel, WithoutAManagerNothingIsShownAndNothingBreaks) {
  PanelRun run(false);
  run.panel->gameObject().SetActive(true);
  // Long enough to pass both the button's 75 s of looking and the panel's 7 s.
  run.world.StepSeconds(80);
  EXPECT_FALSE(run.ButtonShown());
  EXPECT_EQ(run.Shown(), (std::vector<std::string>(PanelRun::kSpots, "")));
}

// A group of three chapter links under one ButtonStateController, each link being one object with
// image, button and text. The same index in the three lists therefore means the same link.
class ChapterLinksRun : public PromoRun {
 public:
  ChapterLinksRun(bool withManager, bool autoCheck) {
    world.engine().BuildSceneNow("Menu", [&](engine::Scene& scene) {
      if (withManager) scene.CreateGameObject("MoreGManager").AddComponent<MoreGManager>();
      GameObject& group = scene.CreateGameObject("Other Chapters");
      controller = &group.AddComponent<ButtonStateController>();
      // Set while the scene is being built, before the controller's first frame.
      controller->_activateAutoCheck = autoCheck;
      for (int i = 0; i < 3; ++i) {
        GameObject& go = GameObject::Create("Chapter", &group.transform());
        controller->_imagesList.emplace_back(&go.AddComponent<engine::Image>());
        controller->_buttonsList.emplace_back(&go.AddComponent<engine::Button>());
        controller->_textsList.emplace_back(&go.AddComponent<engine::Text>());
      }
    });
    world.Step();
  }

  // Counts the enabled buttons and checks that image and text match each of them. A partial switch
  // would show up as 1 or 2.
  int EnabledCount() const {
    int on = 0;
    for (size_t i = 0; i < 3; ++i) {
      const bool button = controller->_buttonsList[i]->enabled();
      EXPECT_EQ(controller->_imagesList[i]->enabled(), button);
      EXPECT_EQ(controller->_textsList[i]->enabled(), button);
      on += button ? 1 : 0;
    }
    return on;
  }

  Ref<ButtonStateController> controller;
};

TEST(OtherChapterLinks, FollowTheSwitchLookedAtEvery5Seconds) {
  ChapterLinksRun run(true, true);
  EXPECT_EQ(run.EnabledCount(), 0);
  // Passes the look at 5 s with the switch still off. Turned on at 6 s, it goes unnoticed at 9.9 s
  // and is seen by the look at 10 s, before 10.1 s.
  run.world.StepSeconds(6);
  MoreGManager::instance->_isCrossPromotionON = true;
  run.world.StepSeconds(3.9);
  EXPECT_EQ(run.EnabledCount(), 0);
  run.world.StepSeconds(0.2);
  EXPECT_EQ(run.EnabledCount(), 3);
  MoreGManager::instance->_isCrossPromotionON = false;
  // Another 20 s would hold four more looks, at 15, 20, 25 and 30 s, and any of them would find
  // the switch off.
  run.world.StepSeconds(20);
  EXPECT_EQ(run.EnabledCount(), 3) << "no checks once it was seen on";

  // All three handlers lead to the same link, hence three equal entries in order.
  run.controller->OnOpenGRMChapterOneClick();
  run.controller->OnOpenGRMChapterTwoClick();
  run.controller->OnOpenGRMChapterThreeClick();
  EXPECT_EQ(engine::Application::OpenedUrls(),
            std::vector<std::string>(3, PromoSettings::OtherChapterLink()));
}

TEST(OtherChapterLinks, StayOffWithoutAManagerOrWithTheAutoCheckOff) {
  for (bool withManager : {false, true}) {
    // Pairs the cases crosswise: no manager with the auto check on, then a manager with the auto
    // check off, so each run has one single reason to stay off.
    ChapterLinksRun run(withManager, !withManager);
    // The manager arrives after the controller's first frame. Even with its switch on, the links
    // stay off past the looks due at 5 and 10 s.
    if (!withManager) run.world.Create("Late").AddComponent<MoreGManager>();
    MoreGManager::instance->_isCrossPromotionON = true;
    run.world.StepSeconds(12);
    EXPECT_EQ(run.EnabledCount(), 0) << withManager;
  }
}

}  // namespace
}  // namespace game
