#pragma once

#include <string>

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/player/player_controller.h"
#include "platform/engine/game_object.h"
#include "platform/ui/text.h"
#include "support/world.h"

namespace test {

// A level's player as the scenes build it: a body with a character
// controller standing on a floor, its camera with the interaction hub, the
// hub's buttons and hold points. Interaction requests are counted.
class PlayerRig {
 public:
  static constexpr int kInteractableLayer = 8;

  explicit PlayerRig(World& world, int levelNumber = 1);

  // An object 1 m along the camera's view whose collider the ray hits; with
  // `colliderOnChild` the collider sits on a child of it.
  engine::GameObject& AddTarget(const std::string& name, bool colliderOnChild = false);
  // An object away from the ray, for held things.
  engine::GameObject& AddLoose(const std::string& name);

  // The hands as the hub's picks leave them; call after the first frame.
  void HoldItem(engine::GameObject& item, const std::string& kind);
  void CarryBaby(engine::GameObject& baby);

  int interstitials = 0;
  engine::GameObject* body = nullptr;
  game::PlayerController* player = nullptr;
  engine::GameObject* camera = nullptr;
  game::InteractionManager* hub = nullptr;
  engine::GameObject* pausePanel = nullptr;
  engine::GameObject* interactButton = nullptr;
  engine::GameObject* handImage = nullptr;
  engine::GameObject* cursor = nullptr;
  engine::GameObject* dropButton = nullptr;
  engine::GameObject* standUpButton = nullptr;
  engine::Text* prompt = nullptr;

 private:
  World& world_;
};

}  // namespace test
