/*
 * Waits in two stages, for the promotion switch and then for the stored icon, before filling and
 * showing the content object. Start skips the first stage if the switch is already on. The handles
 * of the flag poll and the hide timer are kept so that disabling or destroying the widget can stop
 * them.
 */
#include "services/promotion/one_game_promo_widget.h"

#include <string>

#include "platform/app/application.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "services/promotion/one_game_promo_manager.h"
#include "services/promotion/promo_image_files.h"

namespace game {
namespace {

bool PromotionOn() {
  const OneGamePromoManager* manager = OneGamePromoManager::instance.get();
  return manager && manager->PromoteChapterTwoIsON();
}

bool IconStored() {
  const OneGamePromoManager* manager = OneGamePromoManager::instance.get();
  return manager && manager->HasGrabbedTexture();
}

}  // namespace

void OneGamePromoWidget::Awake() {
  if (_contentObj) _contentObj->SetActive(false);
  if (_CTAImage) {
    // Platforms other than iPhone get the Android sprite.
    const bool iOS = engine::Application::Platform() == engine::RuntimePlatform::IPhone;
    _CTAImage->sprite = iOS ? _iOSCTASprite : _androidCTASprite;
  }
}

void OneGamePromoWidget::Start() {
  if (PromotionOn()) {
    StartRoutine(ShowPromoRoutine());
  } else {
    flagPollHandle = StartRoutine(WaitForPromoFlagRoutine());
  }
}

void OneGamePromoWidget::OnDisable() {
  StopHandles();
}

void OneGamePromoWidget::OnDestroy() {
  StopHandles();
}

void OneGamePromoWidget::StopHandles() {
  StopRoutine(flagPollHandle);
  StopRoutine(hideHandle);
  // Clearing the handles lets OnDisable and OnDestroy both call this without stopping the same
  // routine twice.
  flagPollHandle = {};
  hideHandle = {};
}

engine::Routine OneGamePromoWidget::WaitForPromoFlagRoutine() {
  while (!PromotionOn()) co_await engine::WaitSecondsRealtime(kFlagPollSeconds);
  StartRoutine(ShowPromoRoutine());
}

engine::Routine OneGamePromoWidget::ShowPromoRoutine() {
  while (!IconStored()) co_await engine::WaitSeconds(kIconPollSeconds);
  // Not null here: IconStored has just returned true, which needs a manager, and nothing suspends
  // in between.
  const OneGamePromoManager* manager = OneGamePromoManager::instance.get();
  auto sprite = LoadSpriteFromFile(manager->PromotedGameTextureName());
  // An icon that cannot be loaded ends the routine with the content still hidden.
  if (!sprite) co_return;

  if (_chapTwoPromoImg) _chapTwoPromoImg->sprite = std::move(*sprite);
  if (_tilteText) _tilteText->text = manager->PromoTitleText();
  if (_realCTAButton) {
    // Earlier listeners go first, so a press opens one link. The new listener holds its own copy
    // of the link, so it keeps the present value even if the manager clears its strings later.
    _realCTAButton->onClick.RemoveAllListeners();
    // The store link comes from the remote data: the opener takes web and store schemes only.
    _realCTAButton->onClick.AddListener(
        [link = manager->TargetAppStoreLink()] { engine::Application::OpenURL(link); });
  }
  if (_contentObj) _contentObj->SetActive(true);
  if (_showForALimitedTime) {
    // Any earlier hide timer is dropped, so the content gets its full showing time.
    StopHandles();
    hideHandle = StartRoutine(HideAfterDurationRoutine());
  }
}

engine::Routine OneGamePromoWidget::HideAfterDurationRoutine() {
  co_await engine::WaitSecondsRealtime(_showingDuration);
  if (_contentObj) _contentObj->SetActive(false);
}

std::optional<engine::Sprite> OneGamePromoWidget::LoadSpriteFromFile(std::string_view path) const {
  return PromoImageFiles::LoadSpriteFromFile(path);
}

}  // namespace game
