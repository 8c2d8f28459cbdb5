/*
 * Plays the consent flow with answers that arrive late and on another thread. An update makes the
 * region's requirement known, the status getters derive their result from that and the stored
 * choice, and the form calls use the status to decide whether a dialog is needed. The mutex guards
 * the three flags that the answer thread and callers share.
 */
#include "platform/sdk/consent_sdk.h"

#include <algorithm>
#include <string_view>

#include "platform/engine/log.h"
#include "platform/sdk/rating_popup_panel.h"
#include "platform/sdk/sdk_setting.h"

namespace engine {
ConsentSdk::ConsentSdk() {
  // A setting that is absent keeps the default from the class; a negative latency is raised to
  // zero.
  if (auto inRegion = SdkSettingNumber("GAME_CONSENT_SDK_IN_REGION")) {
    inConsentRegion = *inRegion != 0;
  }
  if (auto ms = SdkSettingNumber("GAME_CONSENT_SDK_LATENCY_MS")) {
    latency = std::chrono::milliseconds(std::max(0L, *ms));
  }
}

ConsentSdk& ConsentSdk::Current() {
  return Engine::Current().Module<ConsentSdk>();
}

void ConsentSdk::Answer(ConsentErrorCallback done, std::optional<ConsentError> error) {
  thread_.Run(latency, [done = std::move(done), error = std::move(error)] {
    if (done) done(error);
  });
}

void ConsentSdk::Update(const ConsentRequestParameters&, ConsentErrorCallback done) {
  ++updateRequests;
  // A failing update leaves the flags alone, so what an earlier update found stays known.
  if (updateError) {
    Answer(std::move(done), updateError);
    return;
  }
  // The region is copied now, so changing inConsentRegion during the latency affects the next
  // update, not this one.
  thread_.Run(latency, [this, inRegion = inConsentRegion, done = std::move(done)] {
    {
      std::lock_guard lock(mutex_);
      informationKnown_ = true;
      requiredInRegion_ = inRegion;
    }
    // Called after the lock is released, because the callback may ask for the status, which takes
    // the same non-recursive mutex.
    if (done) done(std::nullopt);
  });
}

void ConsentSdk::LoadAndShowConsentFormIfRequired(ConsentErrorCallback done) {
  ++formRequests;
  if (formError) {
    Answer(std::move(done), formError);
    return;
  }
  // Unknown counts as nothing to show too, so a call before the first update answers without an
  // error.
  if (GetConsentStatus() != ConsentStatus::Required) {
    Answer(std::move(done), std::nullopt);
    return;
  }
  ShowForm("Your privacy choices", std::move(done));
}

void ConsentSdk::ShowPrivacyOptionsForm(ConsentErrorCallback done) {
  ++privacyOptionsRequests;
  if (privacyOptionsError) {
    Answer(std::move(done), privacyOptionsError);
    return;
  }
  // Before an update has succeeded the status is Unknown, which also ends in this error.
  if (GetPrivacyOptionsRequirementStatus() != PrivacyOptionsRequirementStatus::Required) {
    Answer(std::move(done), ConsentError{1, "privacy options are not required"});
    return;
  }
  ShowForm("Privacy options", std::move(done));
}

void ConsentSdk::ShowForm(const std::string& title, ConsentErrorCallback done) {
  if (form_) {
    Answer(std::move(done), ConsentError{2, "a form is already shown"});
    return;
  }
  // Either answer is a choice made, which is what "obtained" means.
  auto choose = [this, done] {
    // Stored before the answer is queued, so the callback already finds the choice in place.
    SetConsentObtained(true);
    Answer(done, std::nullopt);
  };
  form_ = ShowRatingPopupPanel({
      .name = "Consent Form",
      .title = title,
      .message = "This game and its partners would like to use your data to show you "
                 "personalised ads. You can change your choice at any time in the settings.",
      .buttons = {{"Consent Form Accept", "Consent", choose},
                  {"Consent Form Decline", "Do not consent", choose}},
  });
}

PrivacyOptionsRequirementStatus ConsentSdk::GetPrivacyOptionsRequirementStatus() const {
  std::lock_guard lock(mutex_);
  if (!informationKnown_) return PrivacyOptionsRequirementStatus::Unknown;
  return requiredInRegion_ ? PrivacyOptionsRequirementStatus::Required
                           : PrivacyOptionsRequirementStatus::NotRequired;
}

ConsentStatus ConsentSdk::GetConsentStatus() const {
  std::lock_guard lock(mutex_);
  if (!informationKnown_) return ConsentStatus::Unknown;
  // The region is tested before the choice: outside it the status is NotRequired even when consent
  // was obtained.
  if (!requiredInRegion_) return ConsentStatus::NotRequired;
  return obtained_ ? ConsentStatus::Obtained : ConsentStatus::Required;
}

void ConsentSdk::SetConsentObtained(bool obtained) {
  std::lock_guard lock(mutex_);
  obtained_ = obtained;
}

}  // namespace engine
