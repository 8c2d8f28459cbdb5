/*
 * Checks the monitor that pauses the game when the device is offline after a minimum playtime. A
 * test sets the network state, steps the world to a chosen real time, and reads the message
 * canvas, the time scale, the stored preferences and the analytics events. The preferences link
 * one start to the next: the remote state, the threshold and the number of messages shown are
 * cached, and a later load derives its own threshold from them. Values meant to act as a cache
 * must therefore be written before Load().
 */
#include "services/engagement/servers_synchronization_manager.h"

#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/storage/player_prefs.h"
#include "scenes/scene_registry.h"
#include "support/world.h"

namespace game {
namespace {

using engine::PlayerPrefs;
using engine::Time;
using Monitor = ServersSynchronizationManager;

// Reachability belongs to the application and not to a world, so a value set here stays until it
// is set again.
void SetOnline(bool online) {
  engine::Application::SetInternetReachability(
      online ? engine::NetworkReachability::ReachableViaCarrier
             : engine::NetworkReachability::NotReachable);
}

// A run with the monitor and its canvas, as the consent scene holds them.
class MonitorRun {
 public:
  MonitorRun() { engine::AnalyticsSdk::Initialize(); }
  // Tests may end offline; going back online keeps that state from reaching the next test.
  ~MonitorRun() { SetOnline(true); }

  Monitor& Load() {
    world.engine().BuildSceneNow(
        "Monitor",
        [](engine::Scene& scene) {
          engine::GameObject& go = scene.CreateGameObject("Monitor");
          // The canvas is assigned while the scene is being built, before the first frame runs.
          go.AddComponent<Monitor>()._serversMsgUICanvasObj =
              &engine::GameObject::Create("Canvas", &go.transform());
        },
        0);
    world.Step();
    return *Monitor::instance;
  }

  bool Shown() { return Monitor::instance->_serversMsgUICanvasObj->activeSelf(); }

  // Takes an absolute time since startup, not a duration. The small tolerance keeps rounding from
  // adding a frame, and real time still advances while the message holds timeScale at 0.
  void StepUntilRealtime(double seconds) {
    while (Time::realtimeSinceStartup + 1e-6 < seconds) world.Step();
  }

  // Keeps the order of sending, so a test can compare the whole course of a run; an event without
  // a value becomes an empty string.
  std::vector<std::string> MonitorEvents() {
    std::vector<std::string> values;
    for (const auto& e : engine::AnalyticsSdk::SentEvents()) {
      if (e.name == "Internet_Monitor") values.push_back(e.value.value_or(""));
    }
    return values;
  }

  test::World world;
};

TEST(ServersSynchronization, AnOfflineDevicePastTheThresholdIsPausedUntilItComesBack) {
  MonitorRun run;
  test::World& world = run.world;
  Monitor& monitor = run.Load();
  EXPECT_FALSE(run.Shown()) << "hidden at creation";
  monitor.AfterMetadataGrabbing(
      {.InternetMonitoringSystemIsON = true, .MinimumPlaytimeToStartMonitoring = 120});
  // Remote values are written to the preferences at once, where the next start finds them.
  EXPECT_EQ(PlayerPrefs::GetInt(Monitor::kStatePrefKey), 1);
  EXPECT_EQ(PlayerPrefs::GetFloat(Monitor::kMinPlaytimePrefKey), 120);

  // The check at 120 s still sees a connection. The device goes offline at 125 s, so the check at
  // 130 s is the first to notice.
  run.StepUntilRealtime(125);
  SetOnline(false);
  run.StepUntilRealtime(129.9);
  EXPECT_FALSE(run.Shown()) << "checks come every 10 s";
  run.StepUntilRealtime(130.1);
  ASSERT_TRUE(run.Shown());
  EXPECT_EQ(Time::timeScale, 0);
  EXPECT_FALSE(monitor.popUpHidden);
  EXPECT_EQ(PlayerPrefs::GetInt(Monitor::kShownCountPrefKey), 1);
  EXPECT_EQ(monitor.minPlaytimeBeforePopUp, 120) << "the first message keeps this run's threshold";

  world.StepSeconds(30);
  EXPECT_TRUE(run.Shown()) << "real-time checks go on while paused";
  SetOnline(true);
  // A return is noticed within half a second, much sooner than the 10 s between offline checks, so
  // the player is not kept paused.
  world.StepSeconds(0.5);
  EXPECT_FALSE(run.Shown());
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_TRUE(monitor.popUpHidden);

  SetOnline(false);
  world.StepSeconds(10.5);
  EXPECT_TRUE(run.Shown());
  EXPECT_EQ(PlayerPrefs::GetInt(Monitor::kShownCountPrefKey), 2);
  // From the second message on, the count acts within the run as well: 120 / (2 + 1) = 40.
  EXPECT_FLOAT_EQ(monitor.minPlaytimeBeforePopUp, 40);
  EXPECT_EQ(run.MonitorEvents(), (std::vector<std::string>{
                                     "Pop_Up_Shown", "Player_Activated_Internet", "Pop_Up_Shown"}));
}

TEST(ServersSynchronization, TheCachedStateSetsTheNextStartsThreshold) {
  struct Case {
    int state;
    std::optional<int> shown;
    bool enabled;
    float threshold;
  };
  // The expected threshold is the cached 120 divided by the count plus one: 1 gives 60 and 2 gives
  // 40. A count of 5 would give 20, but 30 is the lowest. A missing, negative or INT_MAX count
  // leaves the full 120, the last because adding one would overflow. State 0 starts no routine and
  // keeps the default of 50.
  const Case cases[] = {
      {1, std::nullopt, true, 120}, {1, 1, true, 60},        {1, 2, true, 40}, {1, 5, true, 30},
      {1, -2, true, 120},           {1, INT_MAX, true, 120}, {0, 1, false, 50}};
  for (const Case& c : cases) {
    SCOPED_TRACE("state " + std::to_string(c.state) + ", shown " +
                 (c.shown ? std::to_string(*c.shown) : "never"));
    MonitorRun run;
    PlayerPrefs::SetInt(Monitor::kStatePrefKey, c.state);
    PlayerPrefs::SetFloat(Monitor::kMinPlaytimePrefKey, 120);
    if (c.shown) PlayerPrefs::SetInt(Monitor::kShownCountPrefKey, *c.shown);
    Monitor& monitor = run.Load();
    EXPECT_EQ(monitor.monitoringEnabled, c.enabled);
    EXPECT_EQ(monitor.monitorRoutine.IsRunning(), c.enabled);
    EXPECT_FLOAT_EQ(monitor.minPlaytimeBeforePopUp, c.threshold);
  }
}

TEST(ServersSynchronization, ARemoteOffForgetsTheCacheAndShowsNothing) {
  MonitorRun run;
  PlayerPrefs::SetInt(Monitor::kStatePrefKey, 1);
  // A low cached threshold lets the message come up by 30.1 s, so the remote off has something to
  // lift.
  PlayerPrefs::SetFloat(Monitor::kMinPlaytimePrefKey, 20);
  PlayerPrefs::SetInt(Monitor::kShownCountPrefKey, 3);
  Monitor& monitor = run.Load();
  SetOnline(false);
  run.StepUntilRealtime(30.1);
  ASSERT_TRUE(run.Shown());

  // Off while the message is up lifts it with the pause.
  monitor.AfterMetadataGrabbing(
      {.InternetMonitoringSystemIsON = false, .MinimumPlaytimeToStartMonitoring = 90});
  EXPECT_FALSE(run.Shown());
  EXPECT_EQ(Time::timeScale, 1);
  EXPECT_FALSE(monitor.monitorRoutine.IsRunning());
  // The default of -1 tells a stored 0 from a missing key: the off state is remembered while the
  // other two keys are removed.
  EXPECT_EQ(PlayerPrefs::GetInt(Monitor::kStatePrefKey, -1), 0);
  EXPECT_FALSE(PlayerPrefs::HasKey(Monitor::kMinPlaytimePrefKey));
  EXPECT_FALSE(PlayerPrefs::HasKey(Monitor::kShownCountPrefKey));
  // The 90 sent along with the off state is not taken over.
  EXPECT_EQ(monitor.minPlaytimeBeforePopUp, 1200);
  // Still offline and well past 1200 s, so a routine left running would have shown the message.
  run.StepUntilRealtime(1300);
  EXPECT_FALSE(run.Shown());
}

TEST(ServersSynchronization, AFailureSwitchesTheMonitorOnWithItsFallbackThreshold) {
  struct Case {
    bool useCached;
    std::optional<float> cached;
    float threshold;
  };
  // A failed fetch uses 70 even though 90 is cached. An offline start uses the cached 90, or 50
  // when nothing is cached.
  for (const Case& c : {Case{false, 90, 70}, Case{true, std::nullopt, 50}, Case{true, 90, 90}}) {
    SCOPED_TRACE(std::string(c.useCached ? "offline start" : "failed fetch") +
                 (c.cached ? ", cached" : ""));
    MonitorRun run;
    // A cached off state starts the monitor disabled, so only the reported failure can switch it
    // on.
    PlayerPrefs::SetInt(Monitor::kStatePrefKey, 0);
    if (c.cached) PlayerPrefs::SetFloat(Monitor::kMinPlaytimePrefKey, *c.cached);
    Monitor& monitor = run.Load();
    ASSERT_FALSE(monitor.monitoringEnabled);
    monitor.OnMetaDataGrabFail(c.useCached);
    EXPECT_TRUE(monitor.monitoringEnabled);
    EXPECT_EQ(monitor.minPlaytimeBeforePopUp, c.threshold);
    // A repeated report must not start a second routine, which would send a second Pop_Up_Shown
    // event.
    monitor.OnMetaDataGrabFail(c.useCached);
    SetOnline(false);
    // The 10.1 s on top leaves room for one full check interval after the threshold, such as 80.1
    // s for 70.
    run.StepUntilRealtime(c.threshold + 10.1);
    EXPECT_TRUE(run.Shown());
    EXPECT_EQ(run.MonitorEvents().size(), 1u) << "one routine, one message";
  }
}

TEST(ServersSynchronization, TheConsentScenesMonitorPausesAnOfflineStartAfter50Seconds) {
  test::World world;
  SetOnline(false);
  RegisterScenes();
  world.engine().LoadSceneNow(kConsentScene);
  world.Step();
  ASSERT_EQ(engine::SceneManager::GetActiveScene().buildIndex(), kMainMenuScene);
  Monitor& monitor = *Monitor::instance;
  engine::GameObject* canvas = monitor._serversMsgUICanvasObj.get();
  ASSERT_NE(canvas, nullptr);
  // The consent scene has already given way to the main menu, so the canvas has to live in the
  // persistent scene to be usable there.
  EXPECT_EQ(&canvas->scene(), &world.engine().persistentScene());

  world.StepSeconds(29.9);
  EXPECT_FALSE(monitor.monitoringEnabled) << "told at the hub's seventh offline check";
  world.StepSeconds(0.2);
  EXPECT_TRUE(monitor.monitoringEnabled);
  EXPECT_EQ(monitor.minPlaytimeBeforePopUp, 50);
  // 29.9 + 0.2 + 19.8 s is 49.9 s, just under the threshold of 50; the next 0.3 s crosses it. The
  // threshold counts from startup, not from the moment the monitor was switched on.
  world.StepSeconds(19.8);
  EXPECT_FALSE(canvas->activeInHierarchy());
  world.StepSeconds(0.3);
  EXPECT_TRUE(canvas->activeInHierarchy());
  EXPECT_EQ(Time::timeScale, 0);
  // No MonitorRun is used here, so its destructor does not restore the connection.
  SetOnline(true);
}

}  // namespace
}  // namespace game
