#include "services/ads/mediation_state_manager.h"

#include <string>
#include <string_view>

#include "platform/engine/log.h"
#include "platform/storage/number_format.h"
#include "platform/storage/player_prefs.h"
#include "services/ads/adbom_banner_control.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/common/persistent_singletons.h"
#include "services/common/set_up_singleton.h"

namespace game {
namespace {

using engine::PlayerPrefs;

constexpr const char* kCheckInDone = "CHECKIN_DONE";
constexpr const char* kCoolDown = "CoolingDowno";
constexpr const char* kBannerStatus = "LastSvdBnneroStatus";
constexpr const char* kBannerProvider = "LastSvdBnneroProvider";
// These two keys end in Provider but hold positions.
constexpr const char* kMediationPreset = "LastSvdLvlPlayBnneroProvider";
constexpr const char* kAdbomPosition = "LastSvdAdbomBnneroProvider";
constexpr const char* kCustomX = "LastSvdLvlPlayBnneroCustomX";
constexpr const char* kCustomY = "LastSvdLvlPlayBnneroCustomY";
constexpr const char* kAutoInterstitials = "LastSvdAutoIntersititalsState";
constexpr const char* kAutoCountdown = "LastSvdAutoInterstCountDownToShow";

constexpr float kApplyDelay = 5;
constexpr double kAdsOffSeconds = 10;
constexpr double kAdsOffPeriod = 0.5;

const char* BoolText(bool value) {
  return value ? "true" : "false";
}

bool IsTrueText(std::string_view text) {
  return text == "true" || text == "True" || text == "TRUE";
}

// The shortest text in the device's number format that reads back as `value`.
std::string DecimalText(float value) {
  constexpr int kMostDecimals = 9;
  for (int decimals = 0; decimals < kMostDecimals; ++decimals) {
    std::string text = engine::NumberFormat::FormatFloat(value, decimals);
    float back = 0;
    if (engine::NumberFormat::ParseFloat(text, back) && back == value) return text;
  }
  return engine::NumberFormat::FormatFloat(value, kMostDecimals);
}

MediationAdsManager* AdsManager() {
  MediationAdsManager* ads = MediationAdsManager::instance.get();
  if (!ads) engine::Log::Warning("ad state: MediationAdsManager is not registered");
  return ads;
}

}  // namespace

engine::MediationBannerPosition MediationStateManager::PresetToBannerPosition(
    MediationBannerPreset preset, engine::Vector2 point) {
  using engine::MediationBannerAnchor;
  using Position = engine::MediationBannerPosition;
  switch (preset) {
    case MediationBannerPreset::TopCenter:
      return Position::Preset(MediationBannerAnchor::TopCenter);
    case MediationBannerPreset::TopLeft:
      return Position::Preset(MediationBannerAnchor::TopLeft);
    case MediationBannerPreset::TopRight:
      return Position::Preset(MediationBannerAnchor::TopRight);
    case MediationBannerPreset::CenterLeft:
      return Position::Preset(MediationBannerAnchor::CenterLeft);
    case MediationBannerPreset::Center:
      return Position::Preset(MediationBannerAnchor::Center);
    case MediationBannerPreset::CenterRight:
      return Position::Preset(MediationBannerAnchor::CenterRight);
    case MediationBannerPreset::BottomLeft:
      return Position::Preset(MediationBannerAnchor::BottomLeft);
    case MediationBannerPreset::BottomRight:
      return Position::Preset(MediationBannerAnchor::BottomRight);
    case MediationBannerPreset::Custom:
      return Position::Custom(point);
    case MediationBannerPreset::BottomCenter:
      break;
  }
  return Position::Preset(MediationBannerAnchor::BottomCenter);
}

engine::MediationBannerPosition MediationStateManager::CurrentMediationBannerPos() const {
  return PresetToBannerPosition(currentMediationBannerPreset, currentMediationCustomOffset);
}

void MediationStateManager::Awake() {
  if (!SetUpSingleton(*this, Instance)) return;
  currentMediationBannerPreset = _defaultMediationBannerPreset;
  currentMediationCustomOffset = _defaultMediationCustomOffset;
}

void MediationStateManager::Start() {
  if (_activateAdsDirectly) Invoke(&MediationStateManager::ApplySavedAdsState, kApplyDelay);
  if (_initAdsWhenStatePrefSaved && PlayerPrefs::HasKey(kCheckInDone) && !_activateAdsDirectly) {
    Invoke(&MediationStateManager::ApplySavedAdsState, kApplyDelay);
  }
}

void MediationStateManager::AfterMetadataGrabbing(const AdsMetaData& section) {
  _initAdsWhenStatePrefSaved = section.InitAdsWhenStatePrefIsSaved;
  _disableAdsEvenWithStatePrefSaved = section.DisableAdsEvenWithStatePrefSaved;
  _defaultBannerState = section.BannerStateIsON;
  _defaultInterstitialCountdown = section.InterstitialCoolDown;
  idKeyIsRemote = section.intelCoreI9;
  remoteIdKey = section.alienWareArm;
  _defaultBannerAdProvider = static_cast<BannerAdProvider>(section.BannerProvider);
  const bool knownPreset = section.LevelPlayBannerPos >= 0 && section.LevelPlayBannerPos <= 10;
  currentMediationBannerPreset =
      knownPreset ? static_cast<MediationBannerPreset>(section.LevelPlayBannerPos)
                  : _defaultMediationBannerPreset;
  currentMediationCustomOffset = _defaultMediationCustomOffset;
  _defaultAdbomBannerPos = section.AdbomBannerPos;
  SaveRemoteAdsState(section.AdsAreON);
}

void MediationStateManager::OnMetaDataGrabFail() {
  ApplySavedAdsState();
}

void MediationStateManager::SaveRemoteAdsState(bool adsOn) {
  if (!adsOn) {
    StartRoutine(DisableAdsRoutine());
    return;
  }
  PlayerPrefs::SetInt(kCheckInDone, 1);
  PlayerPrefs::SetString(kCoolDown, DecimalText(_defaultInterstitialCountdown));
  PlayerPrefs::SetString(kBannerStatus, BoolText(_defaultBannerState));
  PlayerPrefs::SetInt(kBannerProvider, static_cast<int>(_defaultBannerAdProvider));
  PlayerPrefs::SetInt(kMediationPreset, static_cast<int>(currentMediationBannerPreset));
  PlayerPrefs::SetFloat(kCustomX, currentMediationCustomOffset.x);
  PlayerPrefs::SetFloat(kCustomY, currentMediationCustomOffset.y);
  PlayerPrefs::SetInt(kAdbomPosition, _defaultAdbomBannerPos);
  PlayerPrefs::SetString(kAutoInterstitials, BoolText(activateAutoInterstitials));
  PlayerPrefs::SetFloat(kAutoCountdown, autoInterstitialCountdownToShow);
  ApplySavedAdsState();
}

void MediationStateManager::ApplySavedAdsState() {
  MediationAdsManager* ads = AdsManager();
  if (!ads) return;
  if (PlayerPrefs::HasKey(kAutoInterstitials)) {
    activateAutoInterstitials = IsTrueText(PlayerPrefs::GetString(kAutoInterstitials));
    if (PlayerPrefs::HasKey(kAutoCountdown)) {
      autoInterstitialCountdownToShow = PlayerPrefs::GetFloat(kAutoCountdown);
    }
  }

  if (PlayerPrefs::HasKey(kBannerStatus)) {
    const bool bannerOn = IsTrueText(PlayerPrefs::GetString(kBannerStatus));
    const int provider =
        PlayerPrefs::GetInt(kBannerProvider, static_cast<int>(_defaultBannerAdProvider));
    currentMediationCustomOffset = {
        PlayerPrefs::GetFloat(kCustomX, _defaultMediationCustomOffset.x),
        PlayerPrefs::GetFloat(kCustomY, _defaultMediationCustomOffset.y)};
    currentMediationBannerPreset = static_cast<MediationBannerPreset>(
        PlayerPrefs::GetInt(kMediationPreset, static_cast<int>(_defaultMediationBannerPreset)));
    ads->SetShowMediationBanner(provider == static_cast<int>(BannerAdProvider::Mediation) &&
                                bannerOn);
    if (provider == static_cast<int>(BannerAdProvider::Adbom) && bannerOn) {
      if (auto* adbom = PersistentSingletons::Find<AdbomBannerControl>()) {
        adbom->SetAdbomBannerPosition(PlayerPrefs::GetInt(kAdbomPosition, 0));
        adbom->InitializeAndShowBannerAd();
      } else {
        engine::Log::Warning("ad state: AdbomAdsManager is not registered; no banner");
      }
    }
  } else {
    ads->SetShowMediationBanner(_defaultBannerState);
    currentMediationBannerPreset = _defaultMediationBannerPreset;
    currentMediationCustomOffset = _defaultMediationCustomOffset;
  }

  // Text saved under another number format leaves the default, so the ads still start.
  float cooldown = _defaultInterstitialCountdown;
  if (PlayerPrefs::HasKey(kCoolDown)) {
    engine::NumberFormat::ParseFloat(PlayerPrefs::GetString(kCoolDown), cooldown);
  }
  ads->SetInterstitialsCooldown(cooldown);

  if (!adsDisabled) ads->InitMediationAds();
}

engine::Routine MediationStateManager::DisableAdsRoutine() {
  if (!_disableAdsEvenWithStatePrefSaved || !PlayerPrefs::HasKey(kCheckInDone)) co_return;
  for (double timer = 0; timer < kAdsOffSeconds; timer += kAdsOffPeriod) {
    adsDisabled = true;
    PlayerPrefs::DeleteKey(kCheckInDone);
    if (MediationAdsManager* ads = AdsManager()) {
      ads->SetAreAdsInitialized(false);
      ads->SetShowMediationBanner(_defaultBannerState);
      ads->SetInterstitialsCooldown(_defaultInterstitialCountdown);
      ads->HideBanners();
    }
    if (auto* adbom = PersistentSingletons::Find<AdbomBannerControl>()) adbom->DestroyBannerView();
    co_await engine::WaitSecondsRealtime(kAdsOffPeriod);
  }
}

}  // namespace game
