#pragma once

#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"

namespace game {

// Shows, hides or greys out the button on its object (and further objects)
// by whether the mediation ads are initialised or, when that condition is
// off, whether a rewarded video is ready; once on its first frame or every
// `_checkingFrequency` seconds of game time while enabled. Without a
// mediation ads manager the ads count as unavailable.
class AdsRelatedBtnManager : public engine::Behaviour {
 public:
  bool _checkingSystemIsOn = true;
  bool _activateRepeatedCheck = true;
  bool _activateOnAdsInitialized = true;
  bool _activateOnRewardAdAvailable = false;
  float _checkingFrequency = 0.5f;  // seconds
  bool _disableOnUnavailability = true;
  std::vector<engine::Ref<engine::GameObject>> _additionalStuffForStateControl;

  bool CheckingSystemIsON() const { return _checkingSystemIsOn; }
  void SetCheckingSystemIsON(bool value) { _checkingSystemIsOn = value; }

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void SetButtonsState(bool available);
  engine::Routine RepeatedCheckRoutine();

  engine::Ref<engine::Image> stateImage;
  engine::Ref<engine::Button> stateButton;
  engine::RoutineHandle repeatedCheckHandle;
};

}  // namespace game
