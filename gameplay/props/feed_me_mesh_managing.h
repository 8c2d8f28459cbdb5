#pragma once

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/routine.h"

namespace engine {
class DissolveEffect;
}

namespace game {

// The glowing feed-me sign that the level scripts show while a baby wants milk.
class FeedMeMeshManaging : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> planeGO;
  engine::Ref<engine::GameObject> textGO;
  engine::Ref<engine::GameObject> lightGO;
  engine::Ref<engine::DissolveEffect> planeDissolve;  // taken on the first frame
  engine::Ref<engine::DissolveEffect> textDissolve;
  bool isShowing = false;

  void ShowAndAnimateMesh();
  void StopAndHideMeshes();

  void Start() override;

 private:
  engine::Routine DissolveLoop();
  void SetMeshesActive(bool active);

  // The one running loop: stopping the sign ends it, showing it again replaces it.
  engine::RoutineHandle loop_;
};

}  // namespace game
