#pragma once

#include <string_view>

#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"

namespace game {

class BabyBedManaging;
class BabyChairManaging;
class ChangingTableManaging;
class OvenManaging;
class SofaManaging;

// One baby of a level scene. The hub finds it in the parents of the collider its ray hit.
class BabyBoyManager : public engine::Behaviour {
 public:
  engine::Ref<engine::Transform> headRigTR;
  bool isHungry = false;
  bool isFarting = false;
  bool isInHorror = false;

  bool IS_PICKED() const { return isPicked; }

  virtual void PickupTheBaby(engine::Transform& holdPoint) = 0;
  virtual void DropTheBaby() = 0;
  virtual void ActivateAnAnimState(std::string_view name) = 0;
  // Both consume the held object.
  virtual void FeedTheBabyWithMilk(engine::GameObject& bottle) = 0;
  virtual void ChangeTheBabyDiapers(engine::GameObject& diaper) = 0;
  virtual void HealBabyWithMagicWand() = 0;

  virtual void DeclareBabyOnChair(BabyChairManaging& chair) = 0;
  virtual void DeclareBabyOnChangingDesk(ChangingTableManaging& table) = 0;
  virtual void DeclareBabyOnLittleBed(BabyBedManaging& bed) = 0;
  virtual void DeclareBabyOnOven(OvenManaging& oven) = 0;
  virtual void DeclareBabyOnSofa(SofaManaging& sofa) = 0;

 protected:
  bool isPicked = false;
};

}  // namespace game
