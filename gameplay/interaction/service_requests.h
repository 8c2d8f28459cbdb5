#pragma once

#include <functional>

#include "platform/engine/object.h"

namespace game {

// One call from gameplay into the services layer. The service that answers it
// binds it when it registers; until then, or once that service is gone, the
// call is skipped. Gameplay never includes a services header.
class ServiceRequest {
 public:
  void Bind(engine::Object& owner, std::function<void()> call);
  void Send() const;

 private:
  engine::Ref<engine::Object> owner_;
  std::function<void()> call_;
};

// The requests that gameplay makes of the services.
struct ServiceRequests {
  // MediationAdsManager.instance.ShowInterstitialsAds with no completion callback.
  static inline ServiceRequest showInterstitialsAds;
  // NewRatingManager.instance.RequestGameRating with no settings: the automatic request.
  static inline ServiceRequest requestGameRating;
};

}  // namespace game
