/*
 * Runs the registered scenes end to end, from the consent scene to a fully filled main menu. The
 * managers created in the consent scene are still there once the menu is loaded, and the test
 * writes their data by hand in place of any download. After one wait long enough for the menu's
 * periodic looks, it clicks the buttons by name and checks the opened pages and panels.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/sdk/cross_promo.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "promo_fixture.h"
#include "scenes/scene_registry.h"
#include "services/promotion/cross_promo_manager.h"
#include "services/promotion/more_g_manager.h"
#include "services/promotion/one_game_promo_manager.h"
#include "services/promotion/promo_settings.h"

namespace game {
namespace {

using engine::GameObject;

// Returns a reference, so there is nothing to hand back when the object is missing: the failure is
// recorded under its name and the exception ends the test. The object must carry a Button, as the
// component is dereferenced unchecked.
engine::Button& ButtonOf(const char* name) {
  GameObject* go = GameObject::Find(name);
  EXPECT_NE(go, nullptr) << name << " is not shown";
  if (!go) throw std::runtime_error(name);
  return *go->GetComponent<engine::Button>();
}

// The consent scene's managers feed the main menu's promotion; the remote
// data is set by hand, so the run stays offline.
TEST(PromotionScenes, TheMainMenuShowsWhatTheManagersHave) {
  testing::PromoRun run;
  // Must follow the construction of PromoRun, whose constructor sets the network to reachable. Its
  // destructor does so again.
  engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  RegisterScenes();
  run.world.engine().LoadSceneNow(kConsentScene);
  run.world.Step();
  ASSERT_TRUE(MoreGManager::instance && OneGamePromoManager::instance &&
              CrossPromoManager::instance);
  // Without a network the consent scene still moves on by itself, and the main menu is up by 15.1
  // s.
  run.world.StepSeconds(15.1);
  ASSERT_NE(GameObject::Find("Main Panel"), nullptr);
  EXPECT_FALSE(ButtonOf("More Games Button").interactable);
  EXPECT_FALSE(ButtonOf("Chapter One Button").enabled());
  EXPECT_EQ(GameObject::Find("One Game Promo Content"), nullptr);

  MoreGManager& more = *MoreGManager::instance;
  more._isCrossPromotionON = true;
  more.allGames.emplace();
  // Five games for four spots, so every spot can be filled whichever games are drawn.
  for (const std::string id : {"a", "b", "c", "d", "e"}) {
    GameData game(id, true, id + ".png", "", "https://example.com/store/" + id);
    more.allGames->allData.push_back(game);
    more.promotableGames.push_back(game);
    run.Store(game.textureFullName, testing::PromoRun::SamplePng("MoreGames/night_shift.png"));
  }
  more.hasGrabbedData = true;
  OneGamePromoManager& one = *OneGamePromoManager::instance;
  // Both flags are set as if the icon had been downloaded. The file stored below under the
  // manager's own name completes that state before the next frame runs.
  one._promoteChapterTwoIsON = one.hasGrabbedTexture = true;
  one._targetAppStoreLink = "https://example.com/store/chapter-two";
  run.Store(one.promotedGameTextureName, testing::PromoRun::SamplePng("one_game_icon.png"));
  CrossPromoManager::instance->_crossPromoSystemIsON = true;
  // Covers a whole 5 s interval of the chapter links, whatever point it had reached, and with it
  // the shorter looks of the other parts.
  run.world.StepSeconds(5.1);

  ButtonOf("Chapter Two Button").Click();
  EXPECT_EQ(engine::Application::OpenedUrls(),
            std::vector<std::string>{PromoSettings::OtherChapterLink()});
  ASSERT_NE(GameObject::Find("One Game Promo Content"), nullptr);
  ButtonOf("One Game Promo CTA Button").Click();
  // The opened pages add up, so the newest entry is the one to compare.
  EXPECT_EQ(engine::Application::OpenedUrls().back(), "https://example.com/store/chapter-two");

  ButtonOf("More Games Button").Click();
  ASSERT_NE(GameObject::Find("More Games Panel"), nullptr);
  for (const char* spot :
       {"More Games Spot 1", "More Games Spot 2", "More Games Spot 3", "More Games Spot 4"}) {
    GameObject* go = GameObject::Find(spot);
    ASSERT_NE(go, nullptr) << spot;
    // The drawn games vary from run to run, so the test asks for some texture and not for a
    // certain game.
    EXPECT_TRUE(go->GetComponent<engine::Image>()->sprite.texture);
  }

  // The package reports from its own thread.
  for (int i = 0; i < 500 && !CrossPromoManager::instance->_sucessfullyInitialized; ++i) {
    // Each pass steps a frame and sleeps 1 ms to give the other thread real time. After 500 passes
    // the test goes on, and the pop-up checks below decide.
    run.world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Closing the panel is what brings up the pop-up, so this click has to wait for the
  // initialisation above.
  ButtonOf("More Games Close Button").Click();
  EXPECT_EQ(GameObject::Find("More Games Panel"), nullptr);
  EXPECT_EQ(engine::CrossPromo::SharedInstance().popUpsShown, 1);
  EXPECT_NE(GameObject::Find("Cross Promo Pop-up"), nullptr);
}

}  // namespace
}  // namespace game
