#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/time.h"
#include "platform/sdk/mediation_sdk.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/common/encrypted_string_decoder.h"
#include "support/world.h"

namespace game::testing {

// A mediation ads manager on a fresh engine and SDK; the SDK answers from its
// own thread and Deliver() hands the answers over in one frame.
class MediationAdsFixture : public ::testing::Test {
 protected:
  MediationAdsFixture()
      : ads(world.Create("MediationAdsManager").AddComponent<MediationAdsManager>()) {}

  engine::MediationSdkState& sdk() { return world.engine().Module<engine::MediationSdkState>(); }
  void Deliver() {
    ASSERT_TRUE(sdk().WaitForIdle());
    world.Step();
  }
  // Initialised, with both full-screen ads loaded.
  void Initialise() {
    ads.InitMediationAds();
    Deliver();
    Deliver();
    ASSERT_TRUE(ads.AreAdsInitialized());
  }
  // Real time past the cooldown counted from the start.
  void PassCooldown() { world.StepSeconds(ads.InterstitialsCooldown() + 0.1); }
  void CloseShownAd() {
    ASSERT_TRUE(sdk().screen.fullScreenShown());
    sdk().screen.closeButton()->Click();
    Deliver();
  }

  // Steps single frames until `count` reloads have followed failures; the
  // game seconds from the frame that handled each failure to its reload.
  // Answers may come in the frame of their request or later, so each wait
  // is measured from the handling frame.
  std::vector<double> ReloadWaits(const int& failures, const int& requests, size_t count) {
    std::vector<double> waits;
    int seenFailures = failures, seenRequests = requests;
    double failedAt = -1;
    for (int frame = 0; frame < 1'000'000 && waits.size() < count; ++frame) {
      world.Step();
      if (requests != seenRequests && failedAt >= 0) waits.push_back(engine::Time::time - failedAt);
      seenRequests = requests;
      if (failures != seenFailures) failedAt = engine::Time::time;
      seenFailures = failures;
    }
    return waits;
  }

  test::World world;
  MediationAdsManager& ads;
};

}  // namespace game::testing
