#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/math/math.h"
#include "platform/sdk/mediation_sdk.h"
#include "services/startup/meta_data_receiver.h"

namespace game {

enum class MediationBannerPreset {
  TopCenter = 1,
  BottomCenter = 2,
  TopLeft = 3,
  TopRight = 4,
  CenterLeft = 5,
  Center = 6,
  CenterRight = 7,
  BottomLeft = 8,
  BottomRight = 9,
  Custom = 10,
};

enum class BannerAdProvider { Mediation = 0, Adbom = 1 };

// Decides from the remote ad settings, or the copy of them it keeps in the
// preferences, whether the mediation ads run, which system shows the banner
// and where, and the interstitial cooldown; then starts MediationAdsManager.
// Remote ads-off keeps them off. Persistent (SetUpSingleton).
class MediationStateManager : public engine::Behaviour, public MetaDataReceiver<AdsMetaData> {
 public:
  static inline engine::Ref<MediationStateManager> Instance;

  bool _activateAdsDirectly = false;
  bool _initAdsWhenStatePrefSaved = true;
  bool _disableAdsEvenWithStatePrefSaved = true;
  bool _defaultBannerState = false;
  float _defaultInterstitialCountdown = 90;  // seconds
  BannerAdProvider _defaultBannerAdProvider = BannerAdProvider::Mediation;
  MediationBannerPreset _defaultMediationBannerPreset = MediationBannerPreset::TopCenter;
  engine::Vector2 _defaultMediationCustomOffset{0, 0};
  int _defaultAdbomBannerPos = 0;
  MediationBannerPreset currentMediationBannerPreset = MediationBannerPreset::TopCenter;
  engine::Vector2 currentMediationCustomOffset{0, 0};
  bool idKeyIsRemote = false;
  std::string remoteIdKey;  // enciphered
  bool activateAutoInterstitials = false;
  float autoInterstitialCountdownToShow = 3.0f;
  bool adsDisabled = false;

  bool CurrentBannerState() const { return _defaultBannerState; }
  float InterstitialCountDown() const { return _defaultInterstitialCountdown; }
  BannerAdProvider CurrentBannerAdProvider() const { return _defaultBannerAdProvider; }
  int CurrentAdbomBannerPos() const { return _defaultAdbomBannerPos; }
  MediationBannerPreset CurrentMediationBannerPreset() const {
    return currentMediationBannerPreset;
  }
  engine::Vector2 CurrentMediationCustomOffset() const { return currentMediationCustomOffset; }
  engine::MediationBannerPosition CurrentMediationBannerPos() const;
  bool IdKeyIsRemote() const { return idKeyIsRemote; }
  const std::string& TheRemoteIdKey() const { return remoteIdKey; }
  bool ActivateAutoInterstitialsInGame() const { return activateAutoInterstitials; }
  float InterstitialsCountdownToShow() const { return autoInterstitialCountdownToShow; }

  static engine::MediationBannerPosition PresetToBannerPosition(MediationBannerPreset preset,
                                                                engine::Vector2 point);

  void Awake() override;
  void Start() override;
  void AfterMetadataGrabbing(const AdsMetaData& section) override;
  void OnMetaDataGrabFail() override;

  // Internal; public as the target of a delayed call by name.
  void ApplySavedAdsState();

 private:
  void SaveRemoteAdsState(bool adsOn);
  engine::Routine DisableAdsRoutine();
};

}  // namespace game
