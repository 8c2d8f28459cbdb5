// MediationAdsManager: the interstitial, with its cooldown in real time, and
// the rewarded video.
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "services/ads/ad_reload_backoff.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/common/encrypted_string_decoder.h"

namespace game {
namespace {

struct MediationRunClock : engine::EngineModule {
  double lastInterstitialTime = 0;
};

double RealTimeNow() {
  return engine::Time::realtimeSinceStartup;
}

}  // namespace

double& MediationAdsManager::lastInterstitialTime() {
  return engine::Engine::Current().Module<MediationRunClock>().lastInterstitialTime;
}

bool MediationAdsManager::CooldownPassed() const {
  return RealTimeNow() - lastInterstitialTime() > _interstitialCooldown;
}

bool MediationAdsManager::InterstitialReady() const {
  return interstitialAd && interstitialAd->IsAdReady();
}

bool MediationAdsManager::CanShowForcedInterstitialsAdsNow() const {
  return AreAdsInitialized() && !fullScreenAdsDisabled && InterstitialReady();
}

bool MediationAdsManager::CanShowInterstitialNow() const {
  return CanShowForcedInterstitialsAdsNow() && CooldownPassed();
}

bool MediationAdsManager::IsInterstitialAdAvailable() const {
  return AreAdsInitialized() && InterstitialReady();
}

float MediationAdsManager::ElapsedTimeSinceLastInterstitial() const {
  return static_cast<float>(RealTimeNow() - lastInterstitialTime());
}

bool MediationAdsManager::IsRewardedVideoAdReady() const {
  return AreAdsInitialized() && rewardedAd && rewardedAd->IsAdReady();
}

void MediationAdsManager::ShowInterstitialsAds(InterstitialCallback callback) {
  if (!AreAdsInitialized() || fullScreenAdsDisabled || !CooldownPassed()) {
    if (callback) callback();
    return;
  }
  if (InterstitialReady()) {
    ShowReadyInterstitial(std::move(callback), true);
    return;
  }
  LoadInterstitialAd();
  if (callback) callback();
}

void MediationAdsManager::ForceShowInterstitialAds(InterstitialCallback callback,
                                                   bool countsForCooldown) {
  if (!AreAdsInitialized() || fullScreenAdsDisabled) {
    if (callback) callback();
    return;
  }
  if (InterstitialReady()) {
    ShowReadyInterstitial(std::move(callback), countsForCooldown);
    return;
  }
  LoadInterstitialAd();
  if (callback) callback();
}

void MediationAdsManager::ShowReadyInterstitial(InterstitialCallback callback,
                                                bool countsForCooldown) {
  pendingInterstitialCallback = std::move(callback);
  countTowardCooldown = countsForCooldown;
  interstitialAd->ShowAd();
  if (countsForCooldown) lastInterstitialTime() = RealTimeNow();
}

void MediationAdsManager::ShowRewardedVideoForAReward(RewardCallback callback) {
  pendingRewardCallback = std::move(callback);
  if (AreAdsInitialized() && rewardedAd && rewardedAd->IsAdReady()) {
    rewardedVideoEnded_ = false;
    rewardedAd->ShowAd();
    return;
  }
  if (AreAdsInitialized()) LoadRewardedAd();
  FinishReward(false);
}

std::string MediationAdsManager::DecodeAdUnitId(const std::string& enciphered,
                                                std::string_view kind) {
  try {
    return EncryptedStringDecoder::Decode(enciphered);
  } catch (const CipherError&) {
    engine::Log::Error("mediation ads: the " + std::string(kind) +
                       " ad unit setting is damaged; no such ad");
    return {};
  }
}

void MediationAdsManager::EnsureInterstitialAd() {
  if (interstitialAd) return;
  const std::string id = DecodeAdUnitId(interstitialAdUnitId, "interstitial");
  if (id.empty()) return;
  interstitialAd = engine::MediationInterstitialAd::Create(id);
  auto& ad = *interstitialAd;
  interstitialHandlers_.push_back(
      ad.onAdLoaded.Add([this](const engine::MediationAdInfo&) { interstitialLoadFailures = 0; }));
  interstitialHandlers_.push_back(ad.onAdLoadFailed.Add([this](const engine::MediationError&) {
    ++interstitialLoadFailures;
    Invoke(&MediationAdsManager::LoadInterstitialAd, AdBackoffSeconds(interstitialLoadFailures));
  }));
  interstitialHandlers_.push_back(ad.onAdDisplayFailed.Add(
      [this](const engine::MediationError&) { FinishInterstitial(false); }));
  interstitialHandlers_.push_back(
      ad.onAdClosed.Add([this](const engine::MediationAdInfo&) { FinishInterstitial(true); }));
}

void MediationAdsManager::FinishInterstitial(bool closed) {
  LoadInterstitialAd();
  // Taken out first: the callback may request the next interstitial.
  InterstitialCallback callback = std::exchange(pendingInterstitialCallback, nullptr);
  if (closed && countTowardCooldown) lastInterstitialTime() = RealTimeNow();
  if (callback) callback();
}

void MediationAdsManager::LoadInterstitialAd() {
  EnsureInterstitialAd();
  if (interstitialAd) interstitialAd->LoadAd();
}

void MediationAdsManager::EnsureRewardedAd() {
  if (rewardedAd) return;
  const std::string id = DecodeAdUnitId(rewardedAdUnitId, "rewarded");
  if (id.empty()) return;
  rewardedAd = engine::MediationRewardedAd::Create(id);
  auto& ad = *rewardedAd;
  rewardedHandlers_.push_back(
      ad.onAdLoaded.Add([this](const engine::MediationAdInfo&) { rewardedLoadFailures = 0; }));
  rewardedHandlers_.push_back(ad.onAdLoadFailed.Add([this](const engine::MediationError&) {
    ++rewardedLoadFailures;
    Invoke(&MediationAdsManager::LoadRewardedAd, AdBackoffSeconds(rewardedLoadFailures));
  }));
  rewardedHandlers_.push_back(ad.onAdDisplayFailed.Add([this](const engine::MediationError&) {
    rewardedVideoEnded_ = true;
    FinishReward(false);
    LoadRewardedAd();
  }));
  // A video closed before its reward is used up all the same: without a
  // reload no video would be ready again in this run.
  rewardedHandlers_.push_back(ad.onAdClosed.Add([this](const engine::MediationAdInfo&) {
    if (!rewardedVideoEnded_) LoadRewardedAd();
  }));
  rewardedHandlers_.push_back(ad.onAdRewarded.Add([this](const engine::MediationReward&) {
    rewardedVideoEnded_ = true;
    FinishReward(true);
    LoadRewardedAd();
  }));
}

void MediationAdsManager::FinishReward(bool rewarded) {
  RewardCallback callback = std::exchange(pendingRewardCallback, nullptr);
  if (callback) callback(rewarded);
}

void MediationAdsManager::LoadRewardedAd() {
  EnsureRewardedAd();
  if (rewardedAd) rewardedAd->LoadAd();
}

}  // namespace game
