#pragma once

#include <optional>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"
#include "platform/media/texture.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace game {

// Shows the promoted game's icon, title and store button once the promotion
// is on (looked at every 0.5 s of real time) and its icon is stored (every
// 1 s of game time); optionally hides it again after _showingDuration of
// real time. _contentObj must not be this component's own object.
class OneGamePromoWidget : public engine::Behaviour {
 public:
  static constexpr double kFlagPollSeconds = 0.5;  // real time
  static constexpr double kIconPollSeconds = 1;    // game time

  engine::Ref<engine::GameObject> _contentObj;
  engine::Ref<engine::Image> _chapTwoPromoImg;
  engine::Ref<engine::Image> _CTAImage;
  engine::Ref<engine::Button> _realCTAButton;
  engine::Sprite _androidCTASprite;
  engine::Sprite _iOSCTASprite;
  engine::Ref<engine::Text> _tilteText;
  bool _showForALimitedTime = false;
  float _showingDuration = 30;  // real seconds
  engine::RoutineHandle flagPollHandle;
  engine::RoutineHandle hideHandle;

  void Awake() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitForPromoFlagRoutine();
  engine::Routine ShowPromoRoutine();
  engine::Routine HideAfterDurationRoutine();
  std::optional<engine::Sprite> LoadSpriteFromFile(std::string_view path) const;
  void StopHandles();
};

}  // namespace game
