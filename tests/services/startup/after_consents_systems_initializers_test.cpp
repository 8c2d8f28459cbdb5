/*
 * Checks that the first menu visit after the consent scene starts the services exactly once, and
 * that later visits leave them alone. The initialiser of the first visit outlives its scene, and
 * copies from later scenes give way to it. What happened is read from the singletons, the saved
 * preferences and the events recorded by the analytics SDK.
 */
#include "services/startup/after_consents_systems_initializers.h"

#include <gtest/gtest.h>

#include <functional>

#include "gameplay/interaction/service_requests.h"
#include "gameplay/menu/main_menu_manager.h"
#include "platform/app/application.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/storage/player_prefs.h"
#include "scenes/consent.h"
#include "services/startup/events_system_manager.h"
#include "support/world.h"

namespace game {
namespace {

using engine::AnalyticsSdk;

// A menu scene: the menu and the initialiser, whose first frames run in
// creation order.
engine::SceneBuilder MenuScene(bool initialiserFirst = false) {
  // The flag is captured by value because the returned builder runs after this function has ended.
  // The inner lambda may capture by reference, being called on the spot.
  return [initialiserFirst](engine::Scene& scene) {
    auto initialiser = [&] {
      scene.CreateGameObject("Initialiser").AddComponent<AfterConsentsSystemsInitializers>();
    };
    if (initialiserFirst) initialiser();
    scene.CreateGameObject("Menu").AddComponent<MainMenuManager>();
    if (!initialiserFirst) initialiser();
  };
}

// The consent scene's hub, then visits of the menu scene; offline, so the hub
// only counts its checks.
class AfterConsentsTest : public ::testing::Test {
 protected:
  AfterConsentsTest() {
    // Set before the scene is built, so that its hub finds no network from the start.
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
    world.engine().BuildSceneNow("Consent", BuildConsentScene, 0);
  }
  // Reachability is process-wide, so it is put back for the tests that follow.
  ~AfterConsentsTest() override {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
  }

  // Replaces the current scene with a new menu and steps the one frame in which menu and
  // initialiser do their first work.
  void VisitMenu() {
    world.engine().BuildSceneNow("Menu", MenuScene(), 1);
    world.Step();
  }

  test::World world;
};

TEST_F(AfterConsentsTest, TheFirstVisitStartsTheServicesAndRecordsTheFirstRun) {
  // Set before the visit, since the identifier is sent during it.
  engine::Application::SetIdentifier("org.test.game");
  VisitMenu();
  AfterConsentsSystemsInitializers* initialiser = AfterConsentsSystemsInitializers::Instance.get();
  ASSERT_NE(initialiser, nullptr);
  EXPECT_TRUE(initialiser->SystemsHaveBeenInitialized);
  EXPECT_TRUE(MainMenuManager::instance->menuFlowStarted);
  // One check after the first visit and still one after the second shows that the later visit does
  // not ask the hub again.
  EXPECT_EQ(EventsSystemManager::instance->offlineCheckCount, 1);
  EXPECT_TRUE(AnalyticsSdk::IsInitialized());
  EXPECT_EQ(engine::PlayerPrefs::GetInt("Unique_User_recorded"), 1);
  ASSERT_EQ(AnalyticsSdk::SentEvents().size(), 1u);
  EXPECT_EQ(AnalyticsSdk::SentEvents()[0].name, "AppIdentifier");
  // The identifier is wrapped as a key-value text, so "org.test.game" becomes
  // "Key=org.test.game;".
  EXPECT_EQ(AnalyticsSdk::SentEvents()[0].value, "Key=org.test.game;");

  // A later visit: its initialiser copy goes, and the menu starts its own flow.
  VisitMenu();
  // The same address as before means that the first initialiser survived the scene change and the
  // new copy did not take its place.
  EXPECT_EQ(AfterConsentsSystemsInitializers::Instance.get(), initialiser);
  EXPECT_TRUE(MainMenuManager::instance->menuFlowStarted);
  EXPECT_EQ(EventsSystemManager::instance->offlineCheckCount, 1);
  EXPECT_EQ(AnalyticsSdk::SentEvents().size(), 1u);
  // The identifier is process-wide too and would otherwise leak into other tests.
  engine::Application::SetIdentifier("com.example.houseofcries");
}

TEST_F(AfterConsentsTest, ALaterRunOfTheGameSendsNoIdentifier) {
  // The mark left by an earlier run. The SDK is still started, but the identifier event is held
  // back.
  engine::PlayerPrefs::SetInt("Unique_User_recorded", 1);
  VisitMenu();
  EXPECT_TRUE(AnalyticsSdk::IsInitialized());
  EXPECT_TRUE(AnalyticsSdk::SentEvents().empty());
}

TEST(AfterConsents, TheMenuFlowStartsOnceWhicheverFirstFrameRunsFirst) {
  for (bool initialiserFirst : {false, true}) {
    SCOPED_TRACE(initialiserFirst ? "initialiser first" : "menu first");
    test::World world;
    int lowered = 0;
    engine::GameObject& ads = world.Create("Ads");
    // The bound owner must outlive the scene change below, so it is kept apart from the scene.
    engine::DontDestroyOnLoad(ads);
    // The counter reads 1 at every call and no ad is available, so the one visible effect of the
    // menu flow is the call that sets the counter.
    ServiceRequests::mainMenuAppOpenAd.Bind(ads, {.impCounter = [] { return 1; },
                                                  .setImpCounter = [&](int) { ++lowered; },
                                                  .isAvailable = [] { return false; }});
    world.engine().BuildSceneNow("Menu", MenuScene(initialiserFirst), 1);
    world.StepSeconds(16);
    EXPECT_TRUE(AfterConsentsSystemsInitializers::Instance->SystemsHaveBeenInitialized);
    // 0 would mean that the flow did not start, 2 that both the menu and the initialiser started
    // it.
    EXPECT_EQ(lowered, 1);
  }
}

}  // namespace
}  // namespace game
