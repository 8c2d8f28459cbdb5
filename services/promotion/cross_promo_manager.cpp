/*
 * Gates the pop-up package behind two independent answers, the package's own initialisation result
 * and the remote switch. They may arrive in either order, since ShowCrossPromoPopUp tests both at
 * each request.
 */
#include "services/promotion/cross_promo_manager.h"

#include "platform/sdk/cross_promo.h"
#include "services/common/set_up_singleton.h"

namespace game {

void CrossPromoManager::Awake() {
  SetUpSingleton(*this, instance);
}

void CrossPromoManager::Start() {
  // The answer may come after this object is gone, hence the captured Ref that is tested before
  // use.
  engine::CrossPromo::SharedInstance().Initialize(
      [self = engine::Ref<CrossPromoManager>(this)](bool success, std::string error) {
        if (self) self->OnCrossPromoInitialized(success, error);
      });
}

void CrossPromoManager::OnCrossPromoInitialized(bool success, const std::string&) {
  _sucessfullyInitialized = success;
}

void CrossPromoManager::AfterMetadataGrabbing(const CrossPromoMetaData& section) {
  _crossPromoSystemIsON = section.gleyCrossPromoIsON;
}

void CrossPromoManager::OnMetaDataGrabFail() {
  _crossPromoSystemIsON = false;
}

void CrossPromoManager::ShowCrossPromoPopUp(bool forced) {
  // A forced request passes this gate as well.
  if (!_sucessfullyInitialized || !_crossPromoSystemIsON) return;
  auto& package = engine::CrossPromo::SharedInstance();
  if (forced) {
    package.ForceShowCrossPromoPopup();
  } else {
    package.ShowCrossPromoPopup();
  }
}

}  // namespace game
