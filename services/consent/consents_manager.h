#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/math/color.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/consent/consent_manager_ios_att.h"
#include "services/consent/custom_gdpr_pop_up_settings.h"

namespace game {

class AdbomAdsManager;

// The consent scene's flow: the tracking step, the privacy pop-up's settings
// download, the consent SDK's step through the first ad system, then the
// main menu. Persistent (SetUpSingleton), so the first ad system can show the
// pop-up later in the run.
class ConsentsManager : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  static inline engine::Ref<ConsentsManager> Instance;
  static std::string DevPrivacyPolicyLink();

  engine::Ref<ConsentManagerIosATT> _iOSAttConsentManager;
  engine::Ref<AdbomAdsManager> _adbomAdsManager;
  int nextSceneToLoadIndex = 1;
  std::string gdprSettingsFileKey;
  bool iOSConsentHasBeenGathered = false;
  // Set by the consent SDK's step, possibly on the SDK's thread; shared, so a
  // late answer finds it even after this manager is gone.
  std::shared_ptr<std::atomic<bool>> adbomConsentHasBeenGathered =
      std::make_shared<std::atomic<bool>>(false);
  CustomGdprPopUpSettings _grabbedGdprSettings;
  bool settingsAreGrabbed = false;
  float settingsWaitTimeout = 5;
  float settingsWaitTimer = 0;
  bool showCustomPopUp = true;
  bool forceAcceptToContinue = true;
  bool consentIsChecked = false;
  std::string gameName;
  std::string studioName;

  // The pop-up, set by the scene.
  engine::Ref<engine::GameObject> _customGdprPopUpCanvasObj;
  engine::Ref<engine::GameObject> _normalStylePopUpPanelObj;
  engine::Ref<engine::Text> _appNameText;
  engine::Ref<engine::Text> _detailsOneText;
  engine::Ref<engine::Text> _detailsTwoText;
  engine::Ref<engine::Button> _IacceptBtn;
  engine::Ref<engine::Image> _IacceptBtnImage;
  engine::Ref<engine::GameObject> _IacceptCheckmarkObj;
  engine::Ref<engine::Button> _playNowBtn;
  engine::Ref<engine::Image> _playNowBtnImage;
  engine::Ref<engine::Text> _playNowText;
  engine::Ref<engine::Button> _privacyPolicyBtn;
  engine::Ref<engine::GameObject> _bomStylePanelObj;
  engine::Ref<engine::Text> _bomStyleTitleText;
  engine::Ref<engine::Button> _bomStyleConsentBtn;
  engine::Ref<engine::Image> _bomStyleConsentBtnImage;
  engine::Ref<engine::Text> _bomStyleConsentText;
  engine::Ref<engine::Button> _bomStylePlayNowBtn;
  engine::Ref<engine::Image> _bomStylePlayNowBtnImage;
  engine::Ref<engine::Text> _bomStylePlayNowText;
  std::vector<engine::Ref<engine::Button>> _bomStylePpBtnsArray;
  engine::Color _btnYellowColor;
  engine::Color _btnAcceptedGreenColor;
  engine::Color _blueBtnColor;
  engine::Color _greyTextColor;

  ConsentsManager();

  void Awake() override;
  void Start() override;

  // Called by the first ad system on the main thread when the consent SDK
  // requires consent and the player has not been through its form.
  void ShowCustomGdprPopUpBeforeCmp(Action afterCustopPopupCallback);
  void ToggleIAcceptBox();
  void ToggleBomStyleConsent();

 private:
  void SetUpCustomPopUpUi();
  engine::Routine RunConsentFlow();
  engine::Routine DownloadGdprPopUpSettings();
  void EnablePlayNow();
  void AcceptPopUp();

  Action afterCustopPopupCallback_;
};

}  // namespace game
