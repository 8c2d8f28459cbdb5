/*
 * Checks the startup components in an engine that is kept offline: the hub outlives scene changes,
 * the initialiser does its work once per run, and the debug text writes only to lines that exist.
 * Scenes are built directly and then stepped by a frame, so that their components can start.
 */
#include <gtest/gtest.h>

#include "gameplay/menu/main_menu_manager.h"
#include "platform/app/application.h"
#include "platform/engine/log.h"
#include "platform/engine/scene.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/ui/text.h"
#include "scenes/consent.h"
#include "services/startup/debug_text_events.h"
#include "services/startup/events_system_manager.h"
#include "services/startup/startup_context_initializer.h"
#include "support/world.h"

namespace game {
namespace {

// Offline, a started hub raises offlineCheckCount instead of sending a request, which gives the
// tests a count of starts without a server.
class StartupComponentsTest : public ::testing::Test {
 protected:
  StartupComponentsTest() {
    engine::Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  }
  ~StartupComponentsTest() override {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
  }
  test::World world;
};

TEST_F(StartupComponentsTest, TheHubLivesInTheConsentSceneAndSurvivesTheOthers) {
  world.engine().BuildSceneNow("Consent", BuildConsentScene, 0);
  EventsSystemManager* hub = EventsSystemManager::instance.get();
  ASSERT_NE(hub, nullptr);
  EXPECT_FALSE(hub->localMetaDataFileName.empty());
  world.engine().BuildSceneNow(
      "Menu", [](engine::Scene&) {}, 1);
  // Building the scene again brings a second hub. After a frame the instance must still be the
  // first one.
  world.engine().BuildSceneNow("Consent", BuildConsentScene, 0);
  world.Step();
  EXPECT_EQ(EventsSystemManager::instance.get(), hub);
}

TEST_F(StartupComponentsTest, TheInitialiserRunsTheStepsOncePerRun) {
  auto buildMenu = [](engine::Scene& scene) {
    scene.CreateGameObject("Menu").AddComponent<MainMenuManager>();
    scene.CreateGameObject("Initialiser").AddComponent<StartupContextInitializer>();
  };
  world.engine().BuildSceneNow("Consent", BuildConsentScene, 0);
  world.engine().BuildSceneNow("Menu", buildMenu, 1);
  world.Step();
  EXPECT_TRUE(StartupContextInitializer::instance->SystemsHaveBeenInitialized);
  EXPECT_TRUE(MainMenuManager::instance->menuFlowStarted);
  // The first check comes at once, so a count of 1 after one frame means that the hub was started
  // once.
  EXPECT_EQ(EventsSystemManager::instance->offlineCheckCount, 1);
  EXPECT_TRUE(engine::AnalyticsSdk::IsInitialized());
  ASSERT_EQ(engine::AnalyticsSdk::SentEvents().size(), 1u);
  EXPECT_EQ(engine::AnalyticsSdk::SentEvents()[0].name, "AppIdentifier");

  // A second visit to the menu creates a new MainMenuManager, whose flow stays unstarted. The next
  // offline check is seconds away, so a count above 1 after this frame could only come from a
  // second start.
  world.engine().BuildSceneNow("Menu", buildMenu, 1);
  world.Step();
  EXPECT_FALSE(MainMenuManager::instance->menuFlowStarted);
  EXPECT_EQ(EventsSystemManager::instance->offlineCheckCount, 1);
  EXPECT_EQ(engine::AnalyticsSdk::SentEvents().size(), 1u);
}

TEST_F(StartupComponentsTest, DebugTextSetsLinesByIndex) {
  auto& line = world.Create("Line").AddComponent<engine::Text>();
  auto& debug = world.Create("Debug").AddComponent<DebugTextEvents>();
  // The first component keeps the Instance; a later copy does not take it over.
  auto& second = world.Create("Debug copy").AddComponent<DebugTextEvents>();
  EXPECT_EQ(DebugTextEvents::Instance.get(), &debug);
  EXPECT_NE(DebugTextEvents::Instance.get(), &second);
  debug.debugText = {&line};
  debug.SetDebugTextContent(0, "fetching");
  EXPECT_EQ(line.text, "fetching");
  // With one line the only valid index is 0. Index 1 is logged and leaves the existing text alone.
  debug.SetDebugTextContent(1, "nowhere");
  EXPECT_TRUE(engine::Log::Contains("no line 1"));
  EXPECT_EQ(line.text, "fetching");
}

}  // namespace
}  // namespace game
