/*
 * Decides when and how to ask for a rating, and runs the prompts through to their closing. Remote
 * data fills the conditions and the prompt kind, and RequestGameRating then picks a path from them
 * or from a button's settings. The panels shown by this class stop game time, and their button
 * handlers restart it. In-app review works in two stages, a fetch of the review info and a launch
 * that uses it up. The playtime total lives in PlayerPrefs, while sessionCountedSeconds tracks how
 * much of this run is already in it.
 */
#include "services/engagement/new_rating_manager.h"

#include <cctype>
#include <functional>
#include <optional>
#include <utility>

#include "gameplay/interaction/service_requests.h"
#include "platform/app/application.h"
#include "platform/engine/time.h"
#include "platform/sdk/rating_popup.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/image.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/common/set_up_singleton.h"
#include "services/common/setting.h"

namespace game {
namespace {

// The stored total grows in steps of this size; a run that ends without OnDestroy loses what was
// played since the last step.
constexpr int kPlaytimeStep = 25;            // seconds of real time
constexpr float kAfterReviewDelay = 30;      // seconds of game time
constexpr float kFirstReviewInfoDelay = 50;  // seconds of real time
constexpr const char* kAndroidStorePrefix = "market://details?id=";

// GAME_IOS_STORE_LINK_PREFIX: the store page before the game's identifier.
std::string IosStoreLinkPrefix() {
  return ReadSetting("GAME_IOS_STORE_LINK_PREFIX", "itms-apps://apps.example.com/app/id");
}

// The identifier comes with the remote data: it may only name a page.
std::string EncodedForUrl(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  // unsigned char matters here: std::isalnum is undefined for negative values other than EOF, and
  // c >> 4 must stay within 0 to 15 to index kHex.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~') {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High half first: a slash, 0x2F, becomes %2F.
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

void SetTimeScale(float scale) {
  engine::Time::timeScale = scale;
}

// The prompt closes in the callback; without an ads manager it closes at once.
void ShowInterstitialsAdsThen(std::function<void()> close) {
  if (MediationAdsManager* ads = MediationAdsManager::instance.get()) {
    ads->ShowInterstitialsAds(std::move(close));
  } else {
    close();
  }
}

}  // namespace

void NewRatingManager::Awake() {
  // An object for which SetUpSingleton returns false stops here with registered_ still false, so
  // it binds no request, starts no counter and leaves the stored playtime alone in OnDestroy.
  if (!SetUpSingleton(*this, Instance)) return;
  registered_ = true;
  ServiceRequests::requestGameRating.Bind(*this, [this] { RequestGameRating(nullptr); });
  for (auto* prompt : {&_ratingUICanvasObj, &_beggingUICanvasObj, &_gpBeggingUICanvasObj}) {
    if (*prompt) (*prompt)->SetActive(false);
  }
  playtimeRoutine = StartRoutine(CountPlaytime());
  isAndroidPlatform = true;
}

void NewRatingManager::Start() {
  // RequestInAppReviewInfo makes the same check, so whichever runs first creates the manager and
  // the other reuses it.
  if (!reviewManager) reviewManager = std::make_unique<engine::InAppReviewManager>();
}

void NewRatingManager::OnDestroy() {
  if (!registered_) return;
  // Swaps the whole steps counted so far for the run's real length. With 100 seconds stored before
  // the run and 60 played, two steps leave 150 stored and 50 counted, so 150 - 50 + 60 writes 160.
  const int stored = engine::PlayerPrefs::GetInt(playtimePrefKey, 0);
  const int run = static_cast<int>(engine::Time::realtimeSinceStartup);
  engine::PlayerPrefs::SetInt(playtimePrefKey, stored - sessionCountedSeconds + run);
  StopRoutine(playtimeRoutine);
  playtimeRoutine = {};
}

engine::Routine NewRatingManager::CountPlaytime() {
  sessionCountedSeconds = 0;
  while (true) {
    // A real-time wait keeps the count going while a prompt holds the time scale at 0.
    co_await engine::WaitSecondsRealtime(kPlaytimeStep);
    engine::PlayerPrefs::SetInt(playtimePrefKey,
                                engine::PlayerPrefs::GetInt(playtimePrefKey, 0) + kPlaytimeStep);
    sessionCountedSeconds += kPlaytimeStep;
  }
}

// At 200 seconds into the run the total becomes 0 and the counted value 200; quitting at 210,
// before another step, then stores 0 - 200 + 210 = 10.
void NewRatingManager::ResetCumulatedPlaytime() {
  engine::PlayerPrefs::SetInt(playtimePrefKey, 0);
  // The run counts again from here, so quitting adds only what followed.
  sessionCountedSeconds = static_cast<int>(engine::Time::realtimeSinceStartup);
}

void NewRatingManager::ResetIfAsked() {
  if (resetPlaytimeAfterRequest) ResetCumulatedPlaytime();
}

void NewRatingManager::AfterMetadataGrabbing(const RatingManagerMetaData& data) {
  ratingSystemIsOn = data.RatingSystemIsON;
  minimumCumulatedPlaytime = static_cast<float>(data.MinimumCumulatedPlaytime);
  minimumSessionPlaytime = static_cast<float>(data.MinimumSessionPlaytime);
  appleAppId = data.iOSAppleAppID;
  resetPlaytimeAfterRequest = data.resetCumulatedPlaytimeAfterRequest;
  rateUsBtnActionIsForced = data.forceRateUsBtnAction;
  // The remote integers are cast unchecked; one outside the enum matches no case in
  // RequestGameRating, so no prompt appears.
  _androidRatingSys = static_cast<AndroidRatingMethod>(data.androidRatingRequestMethod);
  _iOSRatingSys = static_cast<IosRatingMethod>(data.iOSRatingRequestMethod);
  forcedRateUsBtnActionType = static_cast<RateUsBtnActionType>(data.rateUsBtnActionType);
  // Fetches the review info ahead of time, so that a later request can launch the review at once.
  // Info that is already waiting is kept.
  if (isAndroidPlatform && !reviewInfoIsReady &&
      _androidRatingSys == AndroidRatingMethod::IN_APP_PopUp) {
    StartRoutine(RequestInAppReviewInfo(kFirstReviewInfoDelay));
  }
  // RateUsBtnManager polls this flag; once it is true, the button reads the on/off state and the
  // forced action set above and stops polling.
  stateHasBeenDetected = true;
}

// Null settings must meet the on/off switch and both playtime limits, while a button's settings
// skip all three. With limits of 300 and 150, a stored total of 325 passes the first test, but
// nothing is shown until the run itself is 150 seconds old.
void NewRatingManager::RequestGameRating(const RateUsBtnActionSettings* settings) {
  const bool eligible =
      ratingSystemIsOn && minimumCumulatedPlaytime <=
                              static_cast<float>(engine::PlayerPrefs::GetInt(playtimePrefKey, 0));
  if (!settings) {
    if (!eligible) return;
    if (engine::Time::realtimeSinceStartup < minimumSessionPlaytime) return;
  }
  // Held as integers so that one assignment can override both platforms: 0 is the standard form
  // and 2 the begging panel in either enum, while 1 means a different prompt in each and 3 exists
  // only for Android.
  int android = static_cast<int>(_androidRatingSys);
  int ios = static_cast<int>(_iOSRatingSys);
  if (settings) {
    switch (settings->actionType) {
      case RateUsBtnActionType::Open_Store_Page:
        // Goes straight to the store, with no pause and no playtime reset.
        OpenAppStoresRatingDirectly();
        return;
      case RateUsBtnActionType::Open_Standard_PopUp:
        android = ios = 0;
        break;
      case RateUsBtnActionType::Open_Begging_PopUp:
        android = ios = 2;
        break;
    }
  }
  if (isAndroidPlatform) {
    switch (static_cast<AndroidRatingMethod>(android)) {
      case AndroidRatingMethod::STANDARD_PopUp:
        ShowStarsForm();
        break;
      case AndroidRatingMethod::PROMPT_AlertPopUp:
        engine::RatingPopup::SharedInstance().ShowRatingDialog();
        // Reset at the request, since this class receives no answer from the dialog.
        ResetIfAsked();
        break;
      case AndroidRatingMethod::BEGGING_PopUp:
        ShowPausing(_gpBeggingUICanvasObj);
        ResetIfAsked();
        break;
      case AndroidRatingMethod::IN_APP_PopUp:
        // Without fetched info this request only starts a fetch and shows nothing; a later request
        // can then launch the review.
        if (reviewInfoIsReady && reviewInfo) {
          StartRoutine(LaunchInAppReview());
        } else {
          StartRoutine(RequestInAppReviewInfo(0));
        }
        break;
    }
    return;
  }
  switch (static_cast<IosRatingMethod>(ios)) {
    case IosRatingMethod::STANDARD_PopUp:
      ShowStarsForm();
      break;
    case IosRatingMethod::PROMPT_iOSReview:
      engine::RatingPopup::SharedInstance().ShowRatingDialog();
      ResetIfAsked();
      break;
    case IosRatingMethod::BEGGING_PopUp:
      // No reset at this point: the handlers of the panel's buttons call ResetIfAsked themselves.
      ShowPausing(_beggingUICanvasObj);
      break;
  }
}

engine::Routine NewRatingManager::RequestInAppReviewInfo(float initialDelay) {
  if (!reviewManager) reviewManager = std::make_unique<engine::InAppReviewManager>();
  if (initialDelay > 0) co_await engine::WaitSecondsRealtime(initialDelay);
  reviewInfoIsReady = false;
  using Result = std::pair<engine::ReviewErrorCode, std::shared_ptr<const engine::ReviewInfo>>;
  // Shared with the callback, so the storage stays valid whether the callback or this routine goes
  // first. The optional separates an answer that has not come from one that carries an error.
  auto result = std::make_shared<std::optional<Result>>();
  reviewManager->RequestReviewFlow(
      [result](engine::ReviewErrorCode code, std::shared_ptr<const engine::ReviewInfo> info) {
        result->emplace(code, std::move(info));
      });
  co_await engine::WaitUntil([result] { return result->has_value(); });
  // After an error reviewInfoIsReady stays false, so the next in-app request fetches again.
  if ((*result)->first != engine::ReviewErrorCode::NoError) co_return;
  reviewInfo = std::move((*result)->second);
  reviewInfoIsReady = true;
}

engine::Routine NewRatingManager::LaunchInAppReview() {
  // Taken at once, so a second request meanwhile cannot launch it again.
  std::shared_ptr<const engine::ReviewInfo> info = std::move(reviewInfo);
  reviewInfo = nullptr;
  reviewInfoIsReady = false;
  auto result = std::make_shared<std::optional<engine::ReviewErrorCode>>();
  reviewManager->LaunchReviewFlow(std::move(info),
                                  [result](engine::ReviewErrorCode code) { *result = code; });
  co_await engine::WaitUntil([result] { return result->has_value(); });
  // On an error the playtime is kept and no new info is fetched here; the next in-app request does
  // that.
  if (**result != engine::ReviewErrorCode::NoError) co_return;
  ResetIfAsked();
  // Waits in game time, so a paused game delays the next fetch. The fetch is needed because the
  // launch used up the info.
  co_await engine::WaitSeconds(kAfterReviewDelay);
  StartRoutine(RequestInAppReviewInfo(0));
}

void NewRatingManager::ShowStarsForm() {
  for (const auto& star : _starsImages) {
    if (star) star->sprite = _emptyStarSprite;
  }
  ShowPausing(_ratingUICanvasObj);
}

void NewRatingManager::ShowPausing(const engine::Ref<engine::GameObject>& prompt) {
  SetTimeScale(0);
  if (prompt) prompt->SetActive(true);
}

// Sets the scale to 1 whatever it was before the prompt. The begging handlers pass both panels, as
// they serve either one and do not know which is up.
void NewRatingManager::HideResuming(const engine::Ref<engine::GameObject>& prompt,
                                    const engine::Ref<engine::GameObject>& other) {
  SetTimeScale(1);
  if (prompt) prompt->SetActive(false);
  if (other) other->SetActive(false);
}

// Index 2 fills stars 0, 1 and 2 and gives a count of 3, which just reaches the default
// minimumStarsForStore.
void NewRatingManager::OnStarBtnClicked(int starIndex) {
  _btnClickSFXuiCallback.Invoke();
  for (size_t i = 0; i < _starsImages.size(); ++i) {
    if (!_starsImages[i]) continue;
    _starsImages[i]->sprite =
        static_cast<int>(i) <= starIndex ? _filledStarSprite : _emptyStarSprite;
  }
  chosenStarsCount = starIndex + 1;
}

void NewRatingManager::OnSubmitRatingBtnClicked() {
  _btnClickSFXuiCallback.Invoke();
  if (chosenStarsCount >= minimumStarsForStore) OpenAppStoresRatingDirectly();
  ResetIfAsked();
  HideResuming(_ratingUICanvasObj);
}

// With an ads manager, the form stays up and the game stays paused until the callback runs. The
// Ref covers a manager destroyed in the meantime.
void NewRatingManager::OnNotNowBtnClicked() {
  ShowInterstitialsAdsThen([self = engine::Ref<NewRatingManager>(this)] {
    if (self) self->CloseRatingUiAfterAd();
  });
}

void NewRatingManager::CloseRatingUiAfterAd() {
  _btnClickSFXuiCallback.Invoke();
  ResetIfAsked();
  HideResuming(_ratingUICanvasObj);
}

void NewRatingManager::OnBegRateUsBtnClicked() {
  ResetIfAsked();
  HideResuming(_beggingUICanvasObj, _gpBeggingUICanvasObj);
  OpenAppStoresRatingDirectly();
}

void NewRatingManager::OnNoBegNowBtnClicked() {
  ShowInterstitialsAdsThen([self = engine::Ref<NewRatingManager>(this)] {
    if (self) self->CloseBeggingUiAfterAd();
  });
}

void NewRatingManager::CloseBeggingUiAfterAd() {
  _btnClickSFXuiCallback.Invoke();
  ResetIfAsked();
  HideResuming(_beggingUICanvasObj, _gpBeggingUICanvasObj);
}

void NewRatingManager::OpenAppStoresRatingDirectly() {
  // The Android identifier comes from the application itself and is used as it is; appleAppId came
  // with the remote data, so it is encoded.
  engine::Application::OpenURL(isAndroidPlatform
                                   ? kAndroidStorePrefix + engine::Application::Identifier()
                                   : IosStoreLinkPrefix() + EncodedForUrl(appleAppId));
}

}  // namespace game
