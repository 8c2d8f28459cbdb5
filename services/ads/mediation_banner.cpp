// MediationAdsManager: the banner.
#include "platform/engine/log.h"
#include "services/ads/ad_reload_backoff.h"
#include "services/ads/mediation_ads_manager.h"

namespace game {

using engine::MediationBannerAnchor;

MediationBannerAnchor MediationAdsManager::ToConfigBannerPosition(
    const engine::MediationBannerPosition& position) {
  if (position.description() == "Custom") {
    engine::Log::Warning(
        "mediation banner: the banner configuration does not support custom positions (from SDK "
        "9.0.1 on); the banner falls back to BottomCenter");
    return MediationBannerAnchor::BottomCenter;
  }
  return position.anchor().value_or(MediationBannerAnchor::BottomCenter);
}

void MediationAdsManager::EnsureBannerAd() {
  if (bannerAd) return;
  engine::MediationBannerConfig config;
  config.size = engine::MediationAdSize::Adaptive(-1);
  config.placementName = "default_banner";
  config.position = ToConfigBannerPosition(_mediationBannerPos);
  config.displayOnLoad = true;
  config.respectSafeArea = true;
  const std::string id = DecodeAdUnitId(bannerAdUnitId, "banner");
  if (id.empty()) return;
  bannerAd = engine::MediationBannerAd::Create(id, std::move(config));
  auto& ad = *bannerAd;
  bannerHandlers_.push_back(ad.onAdLoaded.Add([this](const engine::MediationAdInfo&) {
    bannerLoadFailures = 0;
    // The SDK shows it on load: a disabled banner must be hidden again.
    if (!ShowMediationBanner() || bannersDisabled) {
      bannerAd->HideAd();
    } else {
      bannerAd->ShowAd();
    }
  }));
  bannerHandlers_.push_back(
      ad.onAdLoadFailed.Add([this](const engine::MediationError&) { OnBannerFailed(); }));
  bannerHandlers_.push_back(
      ad.onAdDisplayFailed.Add([this](const engine::MediationError&) { OnBannerFailed(); }));
}

void MediationAdsManager::OnBannerFailed() {
  ++bannerLoadFailures;
  Invoke(&MediationAdsManager::LoadBannerAd, AdBackoffSeconds(bannerLoadFailures));
}

void MediationAdsManager::LoadBannerAd() {
  EnsureBannerAd();
  if (bannerAd) bannerAd->LoadAd();
}

void MediationAdsManager::reShowBanners() {
  if (bannerAd && !bannersDisabled) bannerAd->ShowAd();
}

void MediationAdsManager::HideBanners() {
  if (bannerAd) bannerAd->HideAd();
}

void MediationAdsManager::DestroyBanner() {
  if (!bannerAd) return;
  bannerHandlers_.clear();
  bannerAd->DestroyAd();
  bannerAd.reset();
}

void MediationAdsManager::PauseBannerAutoRefresh() {
  if (bannerAd) bannerAd->PauseAutoRefresh();
}

void MediationAdsManager::ResumeBannerAutoRefresh() {
  if (bannerAd) bannerAd->ResumeAutoRefresh();
}

}  // namespace game
