/*
 * Checks when the cross-promotion manager lets a pop-up through. Three things decide it: the
 * package must have reported a successful start, remote data must have switched promotion on, and
 * the package applies its own limits. The report comes from a worker thread in real time, so the
 * tests mix frame steps with short sleeps. The package is one shared instance, and its counter of
 * pop-ups shown is the main evidence.
 */
#include "services/promotion/cross_promo_manager.h"

#include <gtest/gtest.h>

#include <chrono>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/sdk/cross_promo.h"
#include "platform/ui/button.h"
#include "support/world.h"

namespace game {
namespace {

using engine::CrossPromo;

// The manager in a fresh world; the package reports from its worker thread.
class CrossPromoRun {
 public:
  // The package is set up before the scene creates the manager. Setting initFails in each run also
  // keeps a failure from carrying over to the next one.
  explicit CrossPromoRun(bool initFails = false) {
    CrossPromo::SharedInstance().initFails = initFails;
    CrossPromo::SharedInstance().latency = std::chrono::milliseconds(20);
    world.engine().BuildSceneNow("Consent", [](engine::Scene& scene) {
      scene.CreateGameObject("CrossPromoManager").AddComponent<CrossPromoManager>();
    });
  }

  CrossPromoManager& manager() { return *CrossPromoManager::instance; }
  CrossPromo& package() { return CrossPromo::SharedInstance(); }
  // Steps until the package has reported (bounded).
  void WaitForInitialization() {
    // The sleep gives the worker thread real time to report. 500 rounds of 2 ms bound the wait to
    // roughly a second, and running out is not reported here.
    for (int i = 0; i < 500 && !package().initialized && !reported(); ++i) {
      world.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  bool reported() const { return CrossPromoManager::instance->_sucessfullyInitialized; }
  void ClosePopUp() {
    ASSERT_TRUE(package().popUp);
    engine::GameObject::Find("Cross Promo Close Button")->GetComponent<engine::Button>()->Click();
    world.Step();
  }

  test::World world;
};

TEST(CrossPromo, InitialisesAtOnceAndShowsNothingBeforeItsReportOrWhileSwitchedOff) {
  CrossPromoRun run;
  run.manager().AfterMetadataGrabbing({true});
  run.world.Step();
  EXPECT_EQ(run.package().initRequests, 1) << "on the first frame, before any remote data";
  // Even a forced show has to wait for the package's report, although promotion is already on.
  run.manager().ShowCrossPromoPopUp(true);
  EXPECT_EQ(run.package().popUpsShown, 0) << "not reported yet";

  run.WaitForInitialization();
  ASSERT_TRUE(run.manager()._sucessfullyInitialized);
  // A failed fetch counts as off, just like a remote off, and forcing a show overrides neither.
  for (bool failed : {false, true}) {
    if (failed) {
      run.manager().OnMetaDataGrabFail();
    } else {
      run.manager().AfterMetadataGrabbing({false});
    }
    run.manager().ShowCrossPromoPopUp(false);
    run.manager().ShowCrossPromoPopUp(true);
    EXPECT_EQ(run.package().popUpsShown, 0);
  }
}

TEST(CrossPromo, NormalShowsKeepToThePackagesRuleAndForcedOnesDoNot) {
  CrossPromoRun run;
  run.world.Step();
  run.WaitForInitialization();
  run.manager().AfterMetadataGrabbing({true});
  run.manager().ShowCrossPromoPopUp(false);
  EXPECT_EQ(run.package().popUpsShown, 1);
  run.ClosePopUp();
  // The normal show is held back by the package's minimum time between pop-ups, which the forced
  // one below ignores. An open pop-up blocks even a forced show.
  run.manager().ShowCrossPromoPopUp(false);
  EXPECT_EQ(run.package().popUpsShown, 1) << "too soon for the package";
  run.manager().ShowCrossPromoPopUp(true);
  EXPECT_EQ(run.package().popUpsShown, 2);
  run.manager().ShowCrossPromoPopUp(true);
  EXPECT_EQ(run.package().popUpsShown, 2) << "one pop-up at a time";
  run.ClosePopUp();
  run.world.StepSeconds(run.package().minSecondsBetweenPopUps);
  run.manager().ShowCrossPromoPopUp(false);
  EXPECT_EQ(run.package().popUpsShown, 3);
}

TEST(CrossPromo, AFailedInitialisationNeverShowsAPopUp) {
  CrossPromoRun run(true);
  // Promotion is on, so only the failed start can hold the pop-up back.
  run.manager().AfterMetadataGrabbing({true});
  run.world.Step();
  // 50 rounds of 2 ms give at least 100 ms, several times the 20 ms latency, so the failure has
  // had time to arrive.
  for (int i = 0; i < 50; ++i) {
    run.world.Step();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  run.manager().ShowCrossPromoPopUp(true);
  EXPECT_FALSE(run.manager()._sucessfullyInitialized);
  EXPECT_EQ(run.package().popUpsShown, 0);
}

}  // namespace
}  // namespace game
