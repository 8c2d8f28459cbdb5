#include "services/ads/mediation_ads_manager.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "services/ads/ad_reload_backoff.h"
#include "services/ads/mediation_ads_settings.h"
#include "services/ads/mediation_state_manager.h"
#include "services/common/encrypted_string_decoder.h"
#include "services/common/set_up_singleton.h"

namespace game {
namespace {

constexpr std::string_view kSdkName = "Mediation SDK";
constexpr int kMaxInitBackoffExponent = 6;

// The privacy values handed to the SDK before it starts, one or two per
// mediated network, in this order: child-directed and age-restricted flags.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> kNetworkPrivacy{{
    {"NetworkA_COPPA", "false"},
    {"NetworkA_Child_Directed", "false"},
    {"NetworkB_TFCD", "false"},
    {"NetworkB_TFUA", "false"},
    {engine::MediationSdk::kOwnNetworkCoppaKey, "false"},
    {"NetworkC_coppa", "false"},
    {"NetworkD_AgeRestrictedUser", "false"},
    {"NetworkE_Mixed_Audience", "false"},
    {"NetworkE_CacheFlag", "ALL"},
    {"NetworkF_Coppa", "false"},
    {"NetworkG_AgeRestricted", "false"},
    {"NetworkH_COPPA", "0"},
    {"NetworkI_COPPA", "false"},
}};

// Failures that name a configuration problem: retrying cannot help.
constexpr std::array<std::string_view, 6> kConfigurationWords{
    "invalid", "app key", "appkey", "misconfig", "no such", "unauthorized"};

bool NamesConfigurationProblem(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return std::any_of(kConfigurationWords.begin(), kConfigurationWords.end(),
                     [&](std::string_view word) { return lower.find(word) != std::string::npos; });
}

}  // namespace

MediationAdsManager::MediationAdsManager()
    : appKey(MediationAdsSettings::AppKey()),
      interstitialAdUnitId(MediationAdsSettings::InterstitialAdUnitId()),
      rewardedAdUnitId(MediationAdsSettings::RewardedAdUnitId()),
      bannerAdUnitId(MediationAdsSettings::BannerAdUnitId()) {}

void MediationAdsManager::Awake() {
  if (!SetUpSingleton(*this, instance)) return;
  ServiceRequests::showInterstitialsAds.Bind(*this, [this] { ShowInterstitialsAds(nullptr); });
  ServiceRequests::showRewardedVideoForAReward.Bind(
      *this, [this](RewardCallback callback) { ShowRewardedVideoForAReward(std::move(callback)); });
  ServiceRequests::isRewardedVideoAdReady.Bind(*this, [this] { return IsRewardedVideoAdReady(); });
}

void MediationAdsManager::OnDestroy() {
  initHandlers_.clear();
  initEventsHooked = false;
  if (bannerAd) {
    bannerHandlers_.clear();
    bannerAd->DestroyAd();
    bannerAd.reset();
  }
  interstitialHandlers_.clear();
  interstitialAd.reset();
  rewardedHandlers_.clear();
  rewardedAd.reset();
}

void MediationAdsManager::OnApplicationPause(bool paused) {
  engine::MediationSdk::SetPauseState(paused);
}

void MediationAdsManager::InitMediationAds() {
  if (AreAdsInitialized() || initInProgress) return;
  initInProgress = true;
  if (MediationStateManager* state = MediationStateManager::Instance.get()) {
    _mediationBannerPos = MediationStateManager::PresetToBannerPosition(
        state->CurrentMediationBannerPreset(), state->CurrentMediationCustomOffset());
  }
  FinishInitializingMediationSdk();
}

void MediationAdsManager::FinishInitializingMediationSdk() {
  using engine::MediationSdk;
  for (const auto& [key, value] : kNetworkPrivacy) MediationSdk::SetMetaData(key, value);
  MediationSdk::SetConsent(true);
  MediationSdk::SetMetaData("do_not_sell", "false");
  MediationSdk::SetMetaData("is_child_directed", "false");
  if (_debugMediationIntegration) {
    MediationSdk::SetMetaData("is_test_suite", "enable");
    MediationSdk::ValidateIntegration();
    MediationSdk::SetAdaptersDebug(true);
  }
  if (!initEventsHooked) {
    initHandlers_.push_back(MediationSdk::InitSuccessEvent().Add(
        [this](const engine::MediationConfiguration& c) { OnMediationInitSuccess(c); }));
    initHandlers_.push_back(MediationSdk::InitFailedEvent().Add(
        [this](const engine::MediationError* e) { OnMediationInitFailed(e); }));
    initEventsHooked = true;
  }
  MediationStateManager* state = MediationStateManager::Instance.get();
  const bool remoteKey = state && state->IdKeyIsRemote();
  std::string plainKey;
  try {
    plainKey = EncryptedStringDecoder::Decode(remoteKey ? state->TheRemoteIdKey() : appKey);
  } catch (const CipherError&) {
    // A damaged key would otherwise leave the attempt under way for the whole run.
    HandleInitFailure(remoteKey ? "invalid remote app key" : "invalid built-in app key");
    return;
  }
  MediationSdk::Init(plainKey);
}

void MediationAdsManager::OnMediationInitSuccess(const engine::MediationConfiguration&) {
  if (AreAdsInitialized()) return;
  initRetries = 0;
  SetAreAdsInitialized(true);
  initInProgress = false;
  EnsureInterstitialAd();
  EnsureRewardedAd();
  if (_debugMediationIntegration) engine::MediationSdk::LaunchTestSuite();
  LoadInterstitialAd();
  LoadRewardedAd();
  if (ShowMediationBanner() && !bannersDisabled) LoadBannerAd();
}

void MediationAdsManager::OnMediationInitFailed(const engine::MediationError* error) {
  HandleInitFailure(error ? "[" + std::to_string(error->code) + "] " + error->message
                          : std::string("(null error)"));
}

void MediationAdsManager::HandleInitFailure(std::string_view text) {
  engine::Log::Error(std::string(kSdkName) + " INIT FAILED: " + std::string(text));
  initInProgress = false;
  SetAreAdsInitialized(false);
  if (initRetries >= maxInitRetries) {
    SetShowMediationBanner(false);
    fullScreenAdsDisabled = true;
    bannersDisabled = true;
    return;
  }
  if (NamesConfigurationProblem(text)) return;
  ++initRetries;
  Invoke(&MediationAdsManager::RetryInitialization,
         AdBackoffSeconds(initRetries, kMaxInitBackoffExponent));
}

void MediationAdsManager::RetryInitialization() {
  FinishInitializingMediationSdk();
}

}  // namespace game
