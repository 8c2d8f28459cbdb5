/*
 * Shows one rating dialog at a time, after working out the store page for the running platform. An
 * empty page means that no identifier is set, and ends in a logged error instead of a dialog.
 */
#include "platform/sdk/rating_popup.h"

#include "platform/app/application.h"
#include "platform/engine/log.h"
#include "platform/sdk/rating_popup_panel.h"

namespace engine {

RatingPopup& RatingPopup::SharedInstance() {
  return Engine::Current().Module<RatingPopup>();
}

std::string RatingPopup::StorePage() const {
  if (Application::Platform() == RuntimePlatform::IPhone) {
    // The bare prefix is never returned, since the caller recognises a missing identifier by the
    // empty string.
    return iOSAppId.empty() ? std::string() : iOSStoreLinkPrefix + iOSAppId;
  }
  const std::string identifier = Application::Identifier();
  return identifier.empty() ? std::string() : "market://details?id=" + identifier;
}

void RatingPopup::ShowRatingDialog() {
  if (dialog) return;
  const std::string page = StorePage();
  if (page.empty()) {
    Log::Error("rating pop-up: no store identifier is configured; no dialog");
    return;
  }
  ++dialogsShown;
  // The page is copied into the first button, so later changes to the identifier do not affect an
  // open dialog.
  dialog = ShowRatingPopupPanel(
      {.name = "Rating Pop-up Dialog",
       .title = "Rate this game",
       .message = "If you enjoy playing, would you mind taking a moment to rate it?",
       .buttons = {
           {"Rating Pop-up Rate Button", "Rate now", [page] { Application::OpenURL(page); }},
           {"Rating Pop-up Later Button", "Later", {}}}});
}

}  // namespace engine
