// The interact dispatch of the hub: the props it calls, in the order of its tests.
#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/levels/level_manager_base.h"
#include "gameplay/levels/level_reports.h"
#include "gameplay/props/baby_bed_managing.h"
#include "gameplay/props/baby_chair_managing.h"
#include "gameplay/props/baseball_bat_managing.h"
#include "gameplay/props/bear_toy_managing.h"
#include "gameplay/props/big_bed_managing.h"
#include "gameplay/props/changing_table_managing.h"
#include "gameplay/props/diaper_managing.h"
#include "gameplay/props/diaper_support_managing.h"
#include "gameplay/props/door_managing.h"
#include "gameplay/props/extinguisher_managing.h"
#include "gameplay/props/gaming_pc_managing.h"
#include "gameplay/props/light_switcher_managing.h"
#include "gameplay/props/magic_orb_managing.h"
#include "gameplay/props/milk_bottle_managing.h"
#include "gameplay/props/oven_managing.h"
#include "gameplay/props/phone_managing.h"
#include "gameplay/props/sofa_managing.h"
#include "gameplay/props/tlaja_managing.h"

namespace game {

// The first case whose kind and guard match acts; a failed guard goes on to
// the next kinds.
void InteractionManager::Interact(engine::GameObject& target) {
  // Null unless a baby is in the hands, even when heldObject holds an item. The cases below use it
  // both as the test for a carried baby and as the baby to hand over.
  BabyBoyManager* carried = isHoldingBaby ? CarriedBaby() : nullptr;
  const bool emptyHands = !handlingAnItem && !isHoldingBaby;

  if (auto* door = target.GetComponent<DoorManaging>()) {
    // A locked door still ends the dispatch, so nothing else on the same object reacts.
    if (door->isLocked) return;
    if (door->isOpened) {
      door->CloseThedoor();
    } else {
      door->OpenTheDoor();
    }
    return;
  }
  if (auto* fridge = target.GetComponent<TlajaManaging>()) {
    if (fridge->isOpened) {
      fridge->CloseTheFrigo();
    } else {
      fridge->OpenTheFrigo();
    }
    return;
  }
  if (auto* bottle = target.GetComponent<MilkBottleManaging>(); bottle && emptyHands) {
    heldObject = &target;
    RecordItemPick("milkBottle");
    bottle->PickTheBottle(*milkBottlePos);
    return;
  }
  // Searches the parents too, because the ray may hit a child object of the baby. For the same
  // reason heldObject becomes the baby's own object and not the target.
  if (auto* baby = target.GetComponentInParent<BabyBoyManager>()) {
    if (!handlingAnItem) {
      heldObject = &baby->gameObject();
      dropItemButton->SetActive(true);
      baby->PickupTheBaby(*babyPos);
      // Carrying a baby sets both flags, so a test of handlingAnItem alone also covers a carried
      // baby. The kind name is not set, so a baby never passes for a named item.
      handlingAnItem = true;
      isHoldingBaby = true;
    } else if (lastHandledItemName == "milkBottle" && baby->isHungry) {
      // The baby must use the held object before the hands are emptied, since
      // DeclareDropingObjectEvent sets heldObject to null. The diaper case below keeps the same
      // order.
      baby->FeedTheBabyWithMilk(*heldObject);
      DeclareDropingObjectEvent();
    } else if (lastHandledItemName == "babyDiaper" && baby->isFarting) {
      baby->ChangeTheBabyDiapers(*heldObject);
      DeclareDropingObjectEvent();
    } else if (lastHandledItemName == "magicOrbWand" && baby->isInHorror) {
      // The wand is not used up: the held state stays, and it can heal again.
      if (auto* wand = heldObject->GetComponent<MagicOrbManaging>()) wand->SlapWithMagicOrb();
      baby->HealBabyWithMagicWand();
    }
    return;
  }
  // Without a carried baby the chair does not match and the later kinds are tried; a full chair
  // matches but does nothing.
  if (auto* chair = target.GetComponent<BabyChairManaging>(); chair && carried) {
    if (!chair->chairIsFull) {
      // The place takes the baby first, then the baby is told where it is, and the hands are
      // emptied last. The table, bed, sofa and oven cases follow the same three steps.
      chair->PutDownTheBaby(*carried);
      carried->DeclareBabyOnChair(*chair);
      DeclareDropingObjectEvent();
    }
    return;
  }
  if (auto* table = target.GetComponent<ChangingTableManaging>(); table && carried) {
    if (!table->changingDeskIsFull) {
      table->PutBabyOnChangingDesk(*carried);
      carried->DeclareBabyOnChangingDesk(*table);
      DeclareDropingObjectEvent();
    }
    return;
  }
  if (auto* diaper = target.GetComponent<DiaperManaging>(); diaper && emptyHands) {
    // A refused pick leaves heldObject set and the hands empty.
    heldObject = &target;
    if (diaper->PickTheDiaper(*diaperPos)) RecordItemPick("babyDiaper");
    return;
  }
  if (auto* bed = target.GetComponent<BabyBedManaging>()) {
    if (carried) {
      // Both checks must be clear before a baby goes in; the prompt uses the same pair to show
      // that the bed is full.
      if (!bed->CheckBedFulluliness() && !bed->isBabyOnBed) {
        bed->PutTheBabyInBed(*carried);
        carried->DeclareBabyOnLittleBed(*bed);
        DeclareDropingObjectEvent();
      }
    } else if (HoldsKind("bearToy")) {
      bed->PutBearToyInBed(heldObject->transform());
    }
    return;
  }
  if (auto* sofa = target.GetComponent<SofaManaging>()) {
    // Kept for StandUp, which needs to know which sofa to leave. StandUp acts on it only while
    // isOnSofa is set, so storing it when a baby is put down does no harm.
    currentSofa = sofa;
    // Only a carried baby prevents sitting down; with any other item in hand the player still
    // sits.
    if (!carried) {
      sofa->WatchTVOnSofa(Player());
      watchingTVButton->SetActive(true);
      isOnSofa = true;
    } else if (!sofa->isBabyOnSofa) {
      sofa->PutBabyToWatchTV(*carried);
      carried->DeclareBabyOnSofa(*sofa);
      DeclareDropingObjectEvent();
    }
    return;
  }
  if (auto* phone = target.GetComponent<PhoneManaging>()) {
    if (phone->isRinging) phone->AnswerThePhoneCall();
    return;
  }
  if (auto* support = target.GetComponent<DiaperSupportManaging>();
      support && HoldsKind("babyDiaper")) {
    support->PutTheDiaperBackOnTable();
    return;
  }
  if (auto* lights = target.GetComponent<LightSwitcherManaging>()) {
    lights->SwitchLights();
    return;
  }
  if (auto* pc = target.GetComponent<GamingPCManaging>()) {
    // handlingAnItem is also true with a baby in the hands, so the carried test lets the player
    // sit down with a baby while any other held item blocks the computer.
    if (carried || !handlingAnItem) {
      currentGamingPC = pc;
      pc->PlayGameOnComputer(Player());
      watchingTVButton->SetActive(true);
      isAtGamingPC = true;
    }
    return;
  }
  if (auto* monster = target.GetComponent<MonsterManaging>()) {
    if (!handlingAnItem) {
      heldObject = &target;
      if (monster->PickTheMonster(*monsterPos, false)) RecordItemPick("littleMonster");
    } else if (HoldsKind("baseballBat")) {
      if (auto* bat = heldObject->GetComponent<BaseballBatManaging>()) bat->SlapWithBaseballBat();
      // The short delay follows the bat's swing, and the bat stays in the hands for the next
      // monster.
      monster->ExplodeTheMonster(0.15f);
    }
    return;
  }
  // Testing handlingAnItem is enough for empty hands here, because picking up a baby sets it too.
  if (auto* bear = target.GetComponent<BearToyManaging>(); bear && !handlingAnItem) {
    heldObject = &target;
    bear->PickUpTheBear(*bearToyPos);
    RecordItemPick("bearToy");
    return;
  }
  if (auto* bigBed = target.GetComponent<BigBedManaging>(); bigBed && !handlingAnItem) {
    currentBigBed = bigBed;
    bigBed->LookUnderbed();
    return;
  }
  if (auto* extinguisher = target.GetComponent<ExtinguisherManaging>();
      extinguisher && !handlingAnItem) {
    heldObject = &target;
    // This spelling is the key that the oven case below and the fire prompt compare with, so all
    // three must change together.
    if (extinguisher->PickTheExtinguisher(*extinguisherPos)) RecordItemPick("extinguishero");
    return;
  }
  if (auto* wand = target.GetComponent<MagicOrbManaging>(); wand && !handlingAnItem) {
    heldObject = &target;
    // The wand shares the hold point of the milk bottle.
    if (wand->PickTheMagicWand(*milkBottlePos)) RecordItemPick("magicOrbWand");
    return;
  }
  if (auto* oven = target.GetComponentInParent<OvenManaging>()) {
    // Without a fire, a closed oven opens first. An open one closes, unless a baby is carried and
    // the oven has room, in which case the baby goes in. So with a baby in the hands, one press
    // opens the oven and the next puts the baby inside.
    if (!oven->isOnFire) {
      if (!oven->isOpen) {
        oven->OpenUpOvenDoor();
      } else if (!carried || oven->ovenIsFull) {
        oven->CloseUpOvenDoor();
      } else {
        oven->PutBabyInTheOven(*carried);
        carried->DeclareBabyOnOven(*oven);
        DeclareDropingObjectEvent();
      }
    } else if (lastHandledItemName == "extinguishero") {
      // Only levels 3 and 6 have a fire to put out.
      if (LevelManagerBase* level = CurrentLevel()) level->TriggerSpecialEventsThree();
    }
    return;
  }
  // The last kind tested; a target that matches nothing leaves the state unchanged.
  if (auto* bat = target.GetComponent<BaseballBatManaging>(); bat && !handlingAnItem) {
    heldObject = &target;
    if (bat->PickTheBaseBallBat(*baseballBatPos)) RecordItemPick("baseballBat");
  }
}

}  // namespace game
