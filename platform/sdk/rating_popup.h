#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {

// Stands in for the rating pop-up package: one shared instance per engine
// that shows its own rating dialog, whose "Rate now" opens the store page
// of the running platform. One dialog at a time; an unconfigured store is
// the package's own fault, logged, and shows nothing.
class RatingPopup : public EngineModule {
 public:
  static RatingPopup& SharedInstance();

  // The game's store identifier on the second mobile platform; the Android
  // page is found by the application identifier.
  std::string iOSAppId;
  std::string iOSStoreLinkPrefix = "itms-apps://apps.example.com/app/id";

  int dialogsShown = 0;
  Ref<GameObject> dialog;  // while shown

  void ShowRatingDialog();

 private:
  std::string StorePage() const;
};

}  // namespace engine
