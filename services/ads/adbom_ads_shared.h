#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <utility>
#include <vector>

#include "platform/engine/dispatcher.h"
#include "platform/engine/object.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/ads/adbom_main_thread.h"

namespace game {

// What AdbomAdsManager shares with the SDKs' threads. Made on the main thread;
// the SDKs' callbacks hold it, so a late answer never reaches a freed manager.
struct AdbomAdsManager::Shared {
  engine::ConsentSdk& consent = engine::ConsentSdk::Current();
  engine::MobileAdsSdk& ads = engine::MobileAdsSdk::Current();
  engine::MainThreadDispatcher& dispatcher = engine::MainThreadDispatcher::Instance();
  AdbomMainThread mainThread;
  engine::Ref<AdbomAdsManager> self;  // dereferenced on the main thread only

  std::atomic<bool> consentInfoUpdated{false};
  std::atomic<bool> consentInfoUpdateFailed{false};

  // Consent-form steps queued on the dispatcher and not yet run. Counted under
  // the lock with the draining switch, so switching it off never strands one.
  std::mutex formStepsMutex;
  int queuedFormSteps = 0;
  // Main thread: the step on screen, and the callbacks of every consent step
  // that joined it.
  bool formStepRunning = false;
  std::vector<Action> formWaiters;

  explicit Shared(AdbomAdsManager& manager) : self(&manager) {}

  // Any thread: runs `call` on the main thread, on the manager if it still exists.
  void OnMain(std::function<void(AdbomAdsManager&)> call) {
    mainThread.Post([target = self, call = std::move(call)] {
      if (AdbomAdsManager* manager = target.get()) call(*manager);
    });
  }
};

}  // namespace game
