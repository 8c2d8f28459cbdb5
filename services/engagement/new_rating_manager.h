#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/media/texture.h"
#include "platform/sdk/in_app_review.h"
#include "platform/ui/event.h"
#include "services/engagement/rate_us_btn_action_settings.h"
#include "services/startup/meta_data_receiver.h"

namespace engine {
class Image;
}

namespace game {

// Prompt kinds; values are the remote integers.
enum class AndroidRatingMethod {
  STANDARD_PopUp = 0,
  PROMPT_AlertPopUp = 1,
  BEGGING_PopUp = 2,
  IN_APP_PopUp = 3
};
enum class IosRatingMethod { STANDARD_PopUp = 0, PROMPT_iOSReview = 1, BEGGING_PopUp = 2 };

// Asks the player to rate the game, automatically at level ends and from
// rate-us buttons: its own five-star form, the rating pop-up package, its own
// begging panel or the store's in-app review. Counts the cumulated playtime
// across runs in real time. Persistent (SetUpSingleton); its prompts are
// children of its object, so they outlive the scene that asked.
class NewRatingManager : public engine::Behaviour, public MetaDataReceiver<RatingManagerMetaData> {
 public:
  static constexpr const char* playtimePrefKey = "PREF_PlayerCumPlaytime";
  static inline engine::Ref<NewRatingManager> Instance;

  bool ratingSystemIsOn = false;
  float minimumCumulatedPlaytime = 300;  // seconds
  float minimumSessionPlaytime = 150;    // seconds since start-up
  bool resetPlaytimeAfterRequest = false;
  std::string appleAppId;
  AndroidRatingMethod _androidRatingSys = AndroidRatingMethod::STANDARD_PopUp;
  IosRatingMethod _iOSRatingSys = IosRatingMethod::PROMPT_iOSReview;
  int minimumStarsForStore = 3;
  bool stateHasBeenDetected = false;
  bool isAndroidPlatform = false;
  bool rateUsBtnActionIsForced = false;
  RateUsBtnActionType forcedRateUsBtnActionType = RateUsBtnActionType::Open_Store_Page;
  int chosenStarsCount = 0;

  engine::Ref<engine::GameObject> _ratingUICanvasObj;
  std::vector<engine::Ref<engine::Image>> _starsImages;
  engine::Sprite _emptyStarSprite;
  engine::Sprite _filledStarSprite;
  engine::Event<> _btnClickSFXuiCallback;
  engine::Ref<engine::GameObject> _beggingUICanvasObj;
  engine::Ref<engine::GameObject> _gpBeggingUICanvasObj;

  engine::RoutineHandle playtimeRoutine;
  int sessionCountedSeconds = 0;
  std::unique_ptr<engine::InAppReviewManager> reviewManager;
  std::shared_ptr<const engine::ReviewInfo> reviewInfo;
  bool reviewInfoIsReady = false;

  bool RatingSystemIsON() const { return ratingSystemIsOn; }
  bool StateHasBeenDetected() const { return stateHasBeenDetected; }
  bool RateUsBtnActionIsForced() const { return rateUsBtnActionIsForced; }
  RateUsBtnActionType ForcedRateUsBtnActionType() const { return forcedRateUsBtnActionType; }

  // Null: the automatic request of a level end.
  void RequestGameRating(const RateUsBtnActionSettings* settings);
  void AfterMetadataGrabbing(const RatingManagerMetaData& data) override;
  // The rating stays off for the run.
  void OnMetaDataGrabFail() override {}

  void OnStarBtnClicked(int starIndex);  // 0 for the first star
  void OnSubmitRatingBtnClicked();
  void OnNotNowBtnClicked();
  void OnBegRateUsBtnClicked();
  void OnNoBegNowBtnClicked();
  // The store page of the platform the manager runs as.
  void OpenAppStoresRatingDirectly();

  void Awake() override;
  void Start() override;
  // The application quits: the run's playtime is made exact.
  void OnDestroy() override;

 private:
  engine::Routine CountPlaytime();
  void ResetCumulatedPlaytime();
  void ResetIfAsked();
  engine::Routine RequestInAppReviewInfo(float initialDelay);
  engine::Routine LaunchInAppReview();
  void CloseRatingUiAfterAd();
  void CloseBeggingUiAfterAd();
  void ShowStarsForm();
  // The manager's own prompts pause the game while they are shown.
  void ShowPausing(const engine::Ref<engine::GameObject>& prompt);
  void HideResuming(const engine::Ref<engine::GameObject>& prompt,
                    const engine::Ref<engine::GameObject>& other = {});

  bool registered_ = false;
};

}  // namespace game
