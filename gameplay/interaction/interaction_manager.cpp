/*
 * Casts a ray from the camera each frame, shows a prompt for the object it hits and turns button
 * presses into interacting, dropping, standing up and pausing. Update hands the hit object to
 * Interact, whose pick cases fill the held state: two flags, heldObject and a kind name. The
 * prompts, the dispatch and the drop code all read that state, and DeclareDropingObjectEvent
 * resets it as a whole. Sitting on a sofa or at a computer is tracked apart, with a flag and a
 * reference for each, and StandUp ends it.
 */
#include "gameplay/interaction/interaction_manager.h"

#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/service_requests.h"
#include "gameplay/levels/scene_indices.h"
#include "gameplay/player/player_controller.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/bear_toy_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "gameplay/props/gaming_pc_managing.h"
#include "gameplay/props/magic_orb_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/ui/text.h"

namespace game {

void InteractionManager::Awake() {
  // The first manager to wake keeps the slot while it is set; a later one does not replace it.
  if (!instance) instance = this;
}

void InteractionManager::Start() {
  interactionDesc->text.clear();
  interactButton->SetActive(false);
  dropItemButton->SetActive(false);
  cursorTargetSprite->SetActive(true);
}

void InteractionManager::Update() {
  using engine::Input;
  if (engine::GameObject* target = RaycastForTarget()) {
    interactButton->SetActive(true);
    cursorTargetSprite->SetActive(false);
    if (Input::GetButtonDown("Jump")) {
      // The raycast has already refreshed the prompt, so the text shown is the one from before
      // this action.
      Interact(*target);
      RequestInterstitial();
    }
  }
  // A carried baby passes both drop steps: the first finds no item to drop.
  if (Input::GetButtonDown("Sprint") && handlingAnItem) {
    DropHeldItem();
    RequestInterstitial();
  }
  if (Input::GetButtonDown("Sprint") && isHoldingBaby) {
    // isHoldingBaby and heldObject are separate, so the baby is looked up again and may be null.
    if (BabyBoyManager* baby = CarriedBaby()) baby->DropTheBaby();
    RequestInterstitial();
  }
  if (Input::GetButtonDown("StandUP")) StandUp();
  if (Input::GetButtonDown("Pause")) {
    // The time scale is global and stays at zero until the resume or main menu button sets it back
    // to one.
    engine::Time::timeScale = 0.0f;
    pausePanel->SetActive(true);
    RequestInterstitial();
  }
}

engine::GameObject* InteractionManager::RaycastForTarget() {
  engine::Vector3 direction = transform().forward();
  const float length = glm::length(direction);
  // Normalises by hand: a direction of length 1e-5 or less becomes the zero vector, which avoids
  // dividing by a value near zero.
  direction = length > 1e-5f ? direction / length : engine::Vector3(0.0f);
  engine::RaycastHit hit;
  // The default mask 1 << 8 hits layer 8 only. An object moved to layer 12, as an exploding
  // monster is, is passed over.
  if (!engine::Physics::Raycast(transform().position(), direction, hit, rayDistance,
                                interactLayers)) {
    // A prompt such as LOCKED may have hidden the hand image, so a miss turns it back on.
    handImageObj->SetActive(true);
    interactButton->SetActive(false);
    cursorTargetSprite->SetActive(true);
    return nullptr;
  }
  engine::GameObject& target = hit.gameObject();
  ShowInteractionPrompt(target);
  return &target;
}

// Finds the item by its component and not by the kind name, and calls that prop's own drop. A
// carried baby matches none of these, and the held state is not reset here.
void InteractionManager::DropHeldItem() {
  engine::GameObject* held = heldObject.get();
  if (!held) return;
  if (auto* bottle = held->GetComponent<MilkBottleManaging>()) {
    bottle->DropTheBottle();
  } else if (auto* diaper = held->GetComponent<DiaperManaging>()) {
    diaper->DropTheDiaper();
  } else if (auto* monster = held->GetComponent<MonsterManaging>()) {
    monster->DropTheMonster();
  } else if (auto* bear = held->GetComponent<BearToyManaging>()) {
    bear->DropTheBearToy();
  } else if (auto* extinguisher = held->GetComponent<ExtinguisherManaging>()) {
    extinguisher->DropTheExtingui();
  } else if (auto* bat = held->GetComponent<BaseballBatManaging>()) {
    bat->DropTheBaseBat();
  } else if (auto* wand = held->GetComponent<MagicOrbManaging>()) {
    wand->DropTheMagicOrb();
  }
}

void InteractionManager::StandUp() {
  PlayerController* player = PlayerController::instance.get();
  if (isOnSofa) {
    watchingTVButton->SetActive(false);
    if (currentSofa) currentSofa->GetOutOfSofa(Player());
    isOnSofa = false;
    // The camera pitch is synchronised only after the seat has let the player go, so that it
    // matches the pose the player ends up in.
    if (player) player->SyncCameraPitch();
    RequestInterstitial();
  }
  if (isAtGamingPC) {
    watchingTVButton->SetActive(false);
    if (currentGamingPC) currentGamingPC->GetOutOfComputer(Player());
    isAtGamingPC = false;
    if (player) player->SyncCameraPitch();
    RequestInterstitial();
  }
}

// All five parts are reset together. A kind name left behind would matter most, because the oven's
// fire case tests the name without the flags.
void InteractionManager::DeclareDropingObjectEvent() {
  handlingAnItem = false;
  dropItemButton->SetActive(false);
  isHoldingBaby = false;
  heldObject = nullptr;
  lastHandledItemName.clear();
}

void InteractionManager::DeactivateDropButton() {
  dropItemButton->SetActive(false);
}

void InteractionManager::DeactivateStandUpButton() {
  watchingTVButton->SetActive(false);
}

void InteractionManager::OnResumeGameBtnClick() {
  pausePanel->SetActive(false);
  engine::Time::timeScale = 1.0f;
}

void InteractionManager::OnGoToMainMenuBtnClick() {
  // Must be undone before the scene is loaded, because the game is paused when this button is
  // pressed and the next scene would otherwise start at time scale zero.
  engine::Time::timeScale = 1.0f;
  RequestInterstitial();
  engine::SceneManager::LoadScene(kMainMenuBuildIndex);
}

void InteractionManager::RequestInterstitial() {
  ServiceRequests::showInterstitialsAds.Send();
}

// The caller sets heldObject itself; this records the rest. The kind must be spelled exactly as in
// the later comparisons.
void InteractionManager::RecordItemPick(std::string_view kind) {
  dropItemButton->SetActive(true);
  handlingAnItem = true;
  lastHandledItemName = kind;
}

// Null both with empty hands and when the held object is an item without a baby component.
BabyBoyManager* InteractionManager::CarriedBaby() const {
  engine::GameObject* held = heldObject.get();
  return held ? held->GetComponent<BabyBoyManager>() : nullptr;
}

engine::Transform& InteractionManager::Player() const {
  // Relies on this object having a parent, the player, as the result is dereferenced directly.
  return *transform().parent();
}

}  // namespace game
