#pragma once

#include <string>

#include "platform/engine/behaviour.h"
#include "platform/engine/object.h"
#include "services/startup/meta_data_receiver.h"
#include "services/startup/meta_data_sections.h"

namespace game {

// Wraps the cross-promotion pop-up package: initialises it on its first
// frame and shows its pop-up on request while the remote switch is on.
// Persistent (SetUpSingleton).
class CrossPromoManager : public engine::Behaviour, public MetaDataReceiver<CrossPromoMetaData> {
 public:
  static inline engine::Ref<CrossPromoManager> instance;

  bool _crossPromoSystemIsON = false;  // scene value until remote data
  bool _sucessfullyInitialized = false;

  void Awake() override;
  void Start() override;
  void AfterMetadataGrabbing(const CrossPromoMetaData& section) override;
  void OnMetaDataGrabFail() override;
  void ShowCrossPromoPopUp(bool forced);

 private:
  void OnCrossPromoInitialized(bool success, const std::string& error);
};

}  // namespace game
