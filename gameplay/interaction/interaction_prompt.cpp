// The interaction prompt of the hub: the text for the prop under the crosshair.
#include "gameplay/characters/baby_boy_manager.h"
#include "gameplay/characters/monster_managing.h"
#include "gameplay/interaction/interaction_manager.h"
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
#include "platform/engine/log.h"
#include "platform/ui/text.h"

namespace game {

// Turns the hand image on each time, because the previous prompt may have hidden it.
void InteractionManager::ShowPrompt(std::string_view text) {
  handImageObj->SetActive(true);
  interactionDesc->text = text;
}

void InteractionManager::HideHandWith(std::string_view text) {
  handImageObj->SetActive(false);
  interactionDesc->text = text;
}

// Setting an empty text also removes what the last target showed, since nothing else resets it
// between targets.
void InteractionManager::ClearPrompt() {
  HideHandWith("");
}

// In an order close to the dispatch's, but not the same.
void InteractionManager::ShowInteractionPrompt(engine::GameObject& target) {
  // The texts here must agree with what Interact would do in the same state, so a change to a
  // condition in one needs the same change in the other.
  const bool carrying = isHoldingBaby;
  const bool emptyHands = !handlingAnItem && !isHoldingBaby;

  if (auto* door = target.GetComponent<DoorManaging>()) {
    if (door->isLocked) {
      // Uses the variant without the hand, which marks a message and not an action.
      HideHandWith("LOCKED");
    } else if (!door->isOpened) {
      ShowPrompt("Open the Door");
    } else if (door->isCloseable) {
      ShowPrompt("Close the Door");
    }
    return;
  }
  if (auto* fridge = target.GetComponent<TlajaManaging>()) {
    ShowPrompt(fridge->isOpened ? "Close the Fridge" : "Open the Fridge");
    return;
  }
  if (target.GetComponent<MilkBottleManaging>()) {
    // Unlike in the dispatch, the bottle matches whatever the hands hold, and the hands only
    // choose between a text and none.
    emptyHands ? ShowPrompt("Pick the Bottle") : ClearPrompt();
    return;
  }
  if (auto* baby = target.GetComponentInParent<BabyBoyManager>()) {
    // Also true with a baby in the hands. The kind name is then empty, so none of the three item
    // cases match and the prompt is cleared.
    if (handlingAnItem) {
      // The same pairs of item and baby state as in the dispatch: bottle and hungry, diaper and
      // farting, wand and horror. Any other pair shows nothing, for example a bottle in front of a
      // baby that is not hungry.
      if (lastHandledItemName == "milkBottle" && baby->isHungry) {
        ShowPrompt("Feed the Baby");
      } else if (lastHandledItemName == "babyDiaper" && baby->isFarting) {
        ShowPrompt("Change The Baby");
      } else if (lastHandledItemName == "magicOrbWand" && baby->isInHorror) {
        ShowPrompt("Heal The Baby");
      } else {
        ClearPrompt();
      }
    } else if (baby->IS_PICKED()) {
      // Reached when these hands are empty but the baby still counts as picked.
      HideHandWith("baby is picked..");
    } else {
      ShowPrompt("Pickup the Baby");
    }
    return;
  }
  if (auto* chair = target.GetComponent<BabyChairManaging>()) {
    // A text appears only when both parts hold: a baby in the hands and a free chair. The changing
    // table below works the same way.
    carrying && !chair->chairIsFull ? ShowPrompt("Put Down the Baby") : ClearPrompt();
    return;
  }
  if (auto* table = target.GetComponent<ChangingTableManaging>()) {
    carrying && !table->changingDeskIsFull ? ShowPrompt("Put baby down") : ClearPrompt();
    return;
  }
  // With full hands the diaper does not match here, and unless a later kind matches, the last line
  // clears the prompt.
  if (auto* diaper = target.GetComponent<DiaperManaging>(); diaper && emptyHands) {
    diaper->isPicked ? ClearPrompt() : ShowPrompt("Pick the Diaper");
    return;
  }
  if (auto* bed = target.GetComponent<BabyBedManaging>()) {
    if (carrying) {
      // Either check is enough to call the bed full, which is the opposite of the dispatch's test
      // for putting the baby in.
      bed->CheckBedFulluliness() || bed->isBabyOnBed ? HideHandWith("Bed is Full")
                                                     : ShowPrompt("Put Baby in Bed");
    } else {
      // Without a baby, the bear toy is the only held item that gets a text at the bed.
      HoldsKind("bearToy") ? ShowPrompt("Put Bear Toy in Bed") : ClearPrompt();
    }
    return;
  }
  if (auto* sofa = target.GetComponent<SofaManaging>()) {
    // An ordinary item in the hands does not matter here, because the dispatch lets the player sit
    // down with one.
    if (!carrying) {
      ShowPrompt("Watch TV on Sofa");
    } else {
      !sofa->isBabyOnSofa ? ShowPrompt("Put Baby to watch TV") : ClearPrompt();
    }
    return;
  }
  if (auto* phone = target.GetComponent<PhoneManaging>()) {
    phone->isRinging ? ShowPrompt("Answer the Phone") : ClearPrompt();
    return;
  }
  if (auto* support = target.GetComponent<DiaperSupportManaging>();
      support && HoldsKind("babyDiaper")) {
    // The support matches only while a diaper is held, and it offers a place only if it has no
    // diaper on it yet.
    support->isDiaperON ? ClearPrompt() : ShowPrompt("Put Diaper Back");
    return;
  }
  if (auto* lights = target.GetComponent<LightSwitcherManaging>()) {
    ShowPrompt(lights->lightIsON ? "Switch OFF lights" : "Switch ON lights");
    return;
  }
  if (target.GetComponent<GamingPCManaging>()) {
    // The reverse of the dispatch's test. With a baby both flags are set, so the second part fails
    // and the text is shown; with a bottle both parts hold and the prompt is cleared.
    handlingAnItem && !carrying ? ClearPrompt() : ShowPrompt("Player Chapter 1 Game");
    return;
  }
  if (target.GetComponent<MonsterManaging>()) {
    if (!handlingAnItem) {
      ShowPrompt("Pickup TigerMonster");
    } else {
      // With full hands only the bat has a use on a monster; a carried baby or another item clears
      // the prompt.
      HoldsKind("baseballBat") ? ShowPrompt("Hit TigerMonster") : ClearPrompt();
    }
    return;
  }
  // The busy-hands test belongs to the match itself, so a big bed seen with an item in hand goes
  // on to the later kinds.
  if (target.GetComponent<BigBedManaging>() && !handlingAnItem) {
    ShowPrompt("Look under Bed");
    return;
  }
  if (target.GetComponent<BearToyManaging>()) {
    handlingAnItem ? ClearPrompt() : ShowPrompt("Pickup Bear Toy");
    return;
  }
  if (target.GetComponent<ExtinguisherManaging>()) {
    handlingAnItem ? ClearPrompt() : ShowPrompt("Pickup Fire Extinguisher");
    return;
  }
  // Looks through the parents, so any child object of an oven counts as the oven. The bat and the
  // wand are tested after it and are reached only when no oven is found.
  if (auto* oven = target.GetComponentInParent<OvenManaging>()) {
    if (oven->isOnFire) {
      // Fire comes before the door and the baby: while the oven burns, only the extinguisher gets
      // a text.
      lastHandledItemName == "extinguishero" ? ShowPrompt("Shut Down Fire") : ClearPrompt();
    } else if (!oven->isOpen) {
      ShowPrompt("Open Oven");
    } else if (!carrying || oven->ovenIsFull) {
      // Covers empty hands, a held item and a full oven. For example, a player carrying a baby to
      // an open oven that is already full is offered to close it.
      ShowPrompt("Close Oven");
    } else {
      ShowPrompt("Throw Baby In Oven");
    }
    return;
  }
  if (target.GetComponent<BaseballBatManaging>()) {
    handlingAnItem ? ClearPrompt() : ShowPrompt("Pickup Baseball Bat");
    return;
  }
  if (target.GetComponent<MagicOrbManaging>()) {
    if (handlingAnItem) {
      engine::Log::Debug("Handling an item... can't pick up magic orb!");
      ClearPrompt();
    } else {
      ShowPrompt("Pickup Magic Wand");
    }
    return;
  }
  // Reached when no kind matched or when a guard above failed, so that the text of the previous
  // target does not stay on screen.
  ClearPrompt();
}

}  // namespace game
