/*
 * Assembles a working player for tests: a floor, a body with controller and camera, and the
 * interaction hub with its buttons and hold points. The constructor does the wiring, AddTarget and
 * AddLoose then put objects in or out of the hub's ray, and HoldItem and CarryBaby write the hub's
 * hand state directly, without a pick.
 */
#include "gameplay/support/player_rig.h"

#include "gameplay/interaction/service_requests.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"

namespace test {
namespace {

engine::GameObject& Ui(const char* name) {
  return engine::GameObject::Create(name);
}

// A child of the camera, so whatever is parented to it follows the view.
engine::Transform& HoldPoint(engine::GameObject& camera, const char* name) {
  return engine::GameObject::Create(name, &camera.transform()).transform();
}

}  // namespace

PlayerRig::PlayerRig(World& world, int levelNumber) : world_(world) {
  auto& floor = world.Create("Floor");
  // Half of the 1 m thickness lies below this centre and half above, which puts the floor's top at
  // height 0. The camera ends up at 1.0 + 0.6 = 1.6.
  floor.transform().SetPosition({0.0f, -0.5f, 0.0f});
  floor.AddComponent<engine::BoxCollider>().size = {40.0f, 1.0f, 40.0f};

  body = &world.Create("Player");
  body->transform().SetPosition({0.0f, 1.0f, 0.0f});
  body->AddComponent<engine::CharacterController>();
  camera = &world.Create("Main Camera", &body->transform());
  camera->tag = "MainCamera";
  camera->transform().SetLocalPosition({0.0f, 0.6f, 0.0f});
  player = &body->AddComponent<game::PlayerController>();
  player->levelNumber = levelNumber;
  player->cameraTransform = &camera->transform();

  hub = &camera->AddComponent<game::InteractionManager>();
  hub->pausePanel = pausePanel = &Ui("Pause Panel");
  pausePanel->SetActive(false);
  hub->interactButton = interactButton = &Ui("Interact Button");
  hub->handImageObj = handImage = &Ui("Hand");
  hub->cursorTargetSprite = cursor = &Ui("Crosshair");
  hub->dropItemButton = dropButton = &Ui("Drop Button");
  hub->watchingTVButton = standUpButton = &Ui("Stand Up Button");
  standUpButton->SetActive(false);
  prompt = &Ui("Prompt").AddComponent<engine::Text>();
  hub->interactionDesc = prompt;
  // The first entry spells out std::pair and the others take its type, so a new hold point needs a
  // hub field of the same type.
  for (auto [field, name] : {std::pair{&hub->milkBottlePos, "Bottle Hold"},
                             {&hub->babyPos, "Baby Hold"},
                             {&hub->diaperPos, "Diaper Hold"},
                             {&hub->monsterPos, "Monster Hold"},
                             {&hub->scaryMonsterPos, "Scare Hold"},
                             {&hub->bearToyPos, "Bear Hold"},
                             {&hub->extinguisherPos, "Extinguisher Hold"},
                             {&hub->baseballBatPos, "Bat Hold"}}) {
    *field = &HoldPoint(*camera, name);
  }

  // The binding ends with this world's objects.
  game::ServiceRequests::showInterstitialsAds.Bind(world.Create("Ads"),
                                                   [this] { ++interstitials; });
}

engine::GameObject& PlayerRig::AddTarget(const std::string& name, bool colliderOnChild) {
  auto& target = world_.Create(name.c_str());
  const engine::Transform& view = camera->transform();
  target.transform().SetPosition(view.position() + view.forward());
  // Just the object with the collider gets the layer. A child sits at the target's own origin, so
  // the ray ends in the same place but hits a child of the returned object.
  auto& hit = colliderOnChild ? world_.Create("Collider", &target.transform()) : target;
  hit.layer = kInteractableLayer;
  hit.AddComponent<engine::BoxCollider>().size = engine::Vector3(0.3f);
  return target;
}

engine::GameObject& PlayerRig::AddLoose(const std::string& name) {
  auto& loose = world_.Create(name.c_str());
  loose.transform().SetPosition({10.0f, 1.0f, 10.0f});
  return loose;
}

// Sets the hub's record and the button alone: the item is neither moved nor parented, and
// isHoldingBaby keeps its value.
void PlayerRig::HoldItem(engine::GameObject& item, const std::string& kind) {
  hub->heldObject = &item;
  hub->handlingAnItem = true;
  hub->lastHandledItemName = kind;
  dropButton->SetActive(true);
}

void PlayerRig::CarryBaby(engine::GameObject& baby) {
  // The last handled name is not touched, so a baby carried after HoldItem with "milkBottle" still
  // leaves that name in the hub.
  hub->heldObject = &baby;
  hub->handlingAnItem = true;
  hub->isHoldingBaby = true;
  dropButton->SetActive(true);
}

}  // namespace test
