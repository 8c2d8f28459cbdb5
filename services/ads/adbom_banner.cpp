#include "platform/engine/log.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/ads/adbom_ads_shared.h"
#include "services/common/encrypted_string_decoder.h"

namespace game {

void AdbomAdsManager::InitializeAndShowBannerAd() {
  StartRoutine(BannerRoutine());
}

void AdbomAdsManager::CheckBannerStateAfterGdprOptions() {
  if (useAdbomBanner) StartRoutine(BannerRoutine());
}

engine::Routine AdbomAdsManager::BannerRoutine() {
  while (!sdkInitialized) co_await engine::WaitSeconds(0.5);
  LoadBannerView();
}

void AdbomAdsManager::LoadBannerView() {
  if (!bannerView) CreateBannerView();
  // Registered at every load, as the view's owner always did: a view loaded
  // twice shows itself twice on each load, which is harmless. Before the load,
  // since the SDK may answer from its thread at once.
  bannerView->OnBannerAdLoaded.Add([shared = shared_] {
    shared->OnMain([](AdbomAdsManager& manager) {
      if (manager.bannerView) manager.bannerView->Show();
    });
  });
  bannerView->LoadAd(engine::AdRequest{});
}

void AdbomAdsManager::CreateBannerView() {
  DestroyBannerView();
  std::string adUnitId;
  if (!bannerAdUnitId.empty()) {
    try {
      adUnitId = EncryptedStringDecoder::Decode(bannerAdUnitId);
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("first ad system: banner ad unit unreadable: ") + e.what());
    }
  }
  bannerView = engine::BannerView::Create(std::move(adUnitId), engine::AdSize::Banner(),
                                          static_cast<engine::AdPosition>(bannerPosition));
}

void AdbomAdsManager::HideBannerView() {
  if (bannerView) bannerView->Hide();
}

void AdbomAdsManager::DestroyBannerView() {
  if (!bannerView) return;
  bannerView->Destroy();
  bannerView.reset();
}

}  // namespace game
