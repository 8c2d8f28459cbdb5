#pragma once

#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/sdk/sdk_answer_thread.h"

namespace engine {

struct ConsentError {
  int code = 0;
  std::string message;
};

// Empty when the step succeeded.
using ConsentErrorCallback = std::function<void(const std::optional<ConsentError>&)>;

enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };
enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

// The request of a consent-information update; the game sends the defaults.
struct ConsentRequestParameters {};

// Stands in for the consent platform SDK: the consent-information update, the
// consent form and the privacy-options form. Every answer comes from the SDK's
// own thread after the latency; the forms are dialogs over the game that the
// player (or a test) answers. State lives with the engine, so each test's
// engine starts clean. Settings: GAME_CONSENT_SDK_IN_REGION ("1": the device
// is in the consent region), GAME_CONSENT_SDK_LATENCY_MS.
class ConsentSdk : public EngineModule {
 public:
  ConsentSdk();

  // The SDK of the running engine; main thread.
  static ConsentSdk& Current();

  // Set by tests and settings before the request they shape.
  std::chrono::milliseconds latency{0};
  bool inConsentRegion = false;
  std::optional<ConsentError> updateError;          // every update fails with it while set
  std::optional<ConsentError> formError;            // the consent form fails to load
  std::optional<ConsentError> privacyOptionsError;  // the privacy-options form fails

  // What the game asked; main thread.
  int updateRequests = 0;
  int formRequests = 0;
  int privacyOptionsRequests = 0;

  // Main thread.
  void Update(const ConsentRequestParameters& parameters, ConsentErrorCallback done);
  // Shows the consent form when consent is required and not obtained yet;
  // answers once it is dismissed, or at once when nothing is to be shown.
  void LoadAndShowConsentFormIfRequired(ConsentErrorCallback done);
  void ShowPrivacyOptionsForm(ConsentErrorCallback done);
  // The dialog now shown, if any: its buttons are "Consent Form Accept" and
  // "Consent Form Decline".
  GameObject* form() const { return form_.get(); }

  // Any thread; Unknown until an update has succeeded.
  PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const;
  ConsentStatus GetConsentStatus() const;
  // A choice made in a form, as the device keeps it; tests set it for a later run.
  void SetConsentObtained(bool obtained);

  bool WaitForIdle(std::chrono::milliseconds bound = std::chrono::seconds(10)) {
    return thread_.WaitForIdle(bound);
  }

 private:
  void ShowForm(const std::string& title, ConsentErrorCallback done);
  void Answer(ConsentErrorCallback done, std::optional<ConsentError> error);

  mutable std::mutex mutex_;
  bool informationKnown_ = false;
  bool requiredInRegion_ = false;
  bool obtained_ = false;
  Ref<GameObject> form_;
  SdkAnswerThread thread_;  // last: joined first, before the state it reads
};

}  // namespace engine
