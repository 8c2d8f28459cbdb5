/*
 * Keeps one app-open ad loaded, shows it when the app returns to the foreground, and loads the
 * next after it closes or fails to show. The SDK's answers go through Shared::OnMain before they
 * touch the manager. Loading and showing both need sdkInitialized.
 */
#include "platform/engine/log.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/ads/adbom_ads_shared.h"
#include "services/common/encrypted_string_decoder.h"

namespace game {
namespace {

constexpr auto kAppOpenAdLifetime = std::chrono::hours(4);

}  // namespace

void AdbomAdsManager::LoadAppOpenAd() {
  if (!sdkInitialized) return;
  std::string adUnitId;
  // Decoding comes before the held ad is destroyed, so an unreadable unit leaves that ad in place.
  try {
    adUnitId = EncryptedStringDecoder::Decode(appOpenAdUnitId);
  } catch (const std::exception& e) {
    engine::Log::Warning(std::string("first ad system: app-open ad unit unreadable: ") + e.what());
    return;
  }
  if (appOpenAd) {
    appOpenAd->Destroy();
    appOpenAd.reset();
  }
  engine::AppOpenAd::Load(
      std::move(adUnitId), engine::AdRequest{},
      [shared = shared_](std::shared_ptr<engine::AppOpenAd> ad,
                         const std::optional<engine::AdError>& error) {
        if (error || !ad) return;
        shared->OnMain([ad](AdbomAdsManager& manager) { manager.OnAppOpenAdLoaded(ad); });
      });
}

void AdbomAdsManager::OnAppOpenAdLoaded(std::shared_ptr<engine::AppOpenAd> ad) {
  // An ad that arrives at 10:00 counts as available until just before 14:00.
  appOpenAdExpiry = engine::WallClock::Now() + kAppOpenAdLifetime;
  appOpenAd = std::move(ad);
  // Captures the shared state and not the ad: an ad held by its own event handlers would keep
  // itself alive.
  auto reload = [shared = shared_] {
    shared->OnMain([](AdbomAdsManager& manager) { manager.LoadAppOpenAd(); });
  };
  appOpenAd->OnAdFullScreenContentClosed.Add(reload);
  appOpenAd->OnAdFullScreenContentFailed.Add([reload](const engine::AdError&) { reload(); });
}

bool AdbomAdsManager::IsAdbomAppOpenAdAvailable() const {
  return sdkInitialized && appOpenAd && appOpenAd->CanShowAd() &&
         engine::WallClock::Now() < appOpenAdExpiry;
}

// The expiry is not tested here; a caller that cares about it asks IsAdbomAppOpenAdAvailable
// first, as OnAppStateChanged does.
void AdbomAdsManager::ShowAppOpenAd() {
  if (sdkInitialized && _appOpenAdsSystemIsON && appOpenAd && appOpenAd->CanShowAd()) {
    appOpenAd->Show();
  }
}

void AdbomAdsManager::SubscribeToAppStateChanges() {
  if (subscribedToAppState) return;
  appStateSubscription_ =
      shared_->ads.SubscribeAppStateChanged([shared = shared_](engine::AppState state) {
        shared->OnMain([state](AdbomAdsManager& manager) { manager.OnAppStateChanged(state); });
      });
  // An empty subscription leaves the flag false, so the next initialisation tries again.
  subscribedToAppState = appStateSubscription_.has_value();
}

void AdbomAdsManager::OnAppStateChanged(engine::AppState state) {
  if (state == engine::AppState::Foreground && IsAdbomAppOpenAdAvailable()) ShowAppOpenAd();
}

}  // namespace game
