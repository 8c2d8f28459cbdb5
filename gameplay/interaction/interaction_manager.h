#pragma once

#include <string>
#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace engine {
class Text;
}

namespace game {

class BabyBoyManager;
class BigBedManaging;
class GamingPCManaging;
class SofaManaging;

// On the player's camera: casts the interaction ray, shows the prompt for the
// prop under the crosshair and turns the on-screen buttons into calls on the
// props. It owns the held-item state and the hold points of carried things.
class InteractionManager : public engine::Behaviour {
 public:
  static inline engine::Ref<InteractionManager> instance;

  engine::Ref<engine::GameObject> pausePanel;
  float rayDistance = 1.5f;
  int interactLayers = 1 << 8;
  engine::Ref<engine::Transform> milkBottlePos;
  engine::Ref<engine::Transform> babyPos;
  engine::Ref<engine::Transform> diaperPos;
  engine::Ref<engine::Transform> monsterPos;
  engine::Ref<engine::Transform> scaryMonsterPos;
  engine::Ref<engine::Transform> bearToyPos;
  engine::Ref<engine::Transform> extinguisherPos;
  engine::Ref<engine::Transform> baseballBatPos;
  engine::Ref<engine::GameObject> interactButton;
  engine::Ref<engine::GameObject> handImageObj;
  engine::Ref<engine::GameObject> cursorTargetSprite;
  engine::Ref<engine::GameObject> dropItemButton;
  engine::Ref<engine::GameObject> watchingTVButton;
  engine::Ref<engine::Text> interactionDesc;
  engine::Ref<BigBedManaging> currentBigBed;
  engine::Ref<SofaManaging> currentSofa;
  engine::Ref<GamingPCManaging> currentGamingPC;
  bool handlingAnItem = false;
  bool isHoldingBaby = false;
  bool isOnSofa = false;
  bool isAtGamingPC = false;
  engine::Ref<engine::GameObject> heldObject;
  std::string lastHandledItemName;

  // The hands become empty; every prop calls it when the held thing is put
  // down, used up or dropped.
  void DeclareDropingObjectEvent();
  void DeactivateDropButton();
  void DeactivateStandUpButton();
  void OnResumeGameBtnClick();
  void OnGoToMainMenuBtnClick();

  void Awake() override;
  void Start() override;
  void Update() override;

 private:
  engine::GameObject* RaycastForTarget();
  void ShowInteractionPrompt(engine::GameObject& target);
  void Interact(engine::GameObject& target);
  void DropHeldItem();
  void StandUp();
  void RequestInterstitial();

  // Held state of a successful item pick.
  void RecordItemPick(std::string_view kind);
  bool HoldsKind(std::string_view kind) const {
    return handlingAnItem && lastHandledItemName == kind;
  }
  BabyBoyManager* CarriedBaby() const;
  engine::Transform& Player() const;
  void ShowPrompt(std::string_view text);
  void ClearPrompt();
  void HideHandWith(std::string_view text);
};

}  // namespace game
