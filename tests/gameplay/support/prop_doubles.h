/*
 * Replaces the props with doubles whose overrides write a journal entry in place of the prop's own
 * work, so a test can check the order of calls across several props. Most operations ignore their
 * arguments; a few spell one into the entry. The bottle, the diaper and the bed carry flags that a
 * test sets beforehand to choose how the double answers. The journal outlives a scene, so the
 * constructor of PropScene empties it.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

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

// Doubles of the props the hub and the level frame call. Each call is
// written to one shared journal as "Class.Operation".
namespace test {

// The static local of an inline function is one object for the whole program, so every source file
// that includes this header shares the same journal. It is returned by reference so that callers
// can also clear it.
inline std::vector<std::string>& PropCalls() {
  static std::vector<std::string> calls;
  return calls;
}

inline void NoteCall(std::string call) {
  PropCalls().push_back(std::move(call));
}

// Entries keep the spelling of the overridden operation, so an expected entry must read
// "Door.CloseThedoor" with a small d.
struct FakeDoor : game::DoorManaging {
  void OpenTheDoor() override { NoteCall("Door.OpenTheDoor"); }
  void CloseThedoor() override { NoteCall("Door.CloseThedoor"); }
};

// The entry's prefix is the word in the double's name, not that of its base class: look for
// "Fridge.", not "Tlaja.".
struct FakeFridge : game::TlajaManaging {
  void OpenTheFrigo() override { NoteCall("Fridge.OpenTheFrigo"); }
  void CloseTheFrigo() override { NoteCall("Fridge.CloseTheFrigo"); }
};

struct FakeBottle : game::MilkBottleManaging {
  bool refuses = false;  // the real bottle then empties the hands itself
  void PickTheBottle(engine::Transform&) override {
    NoteCall("Bottle.PickTheBottle");
    // The drop is declared while the pick-up call is still running, so the caller must cope with
    // hands that changed before it returns. The entry is written first and therefore stands before
    // anything the drop journals. InteractionManager::instance must be set when this flag is used.
    if (refuses) game::InteractionManager::instance->DeclareDropingObjectEvent();
  }
  void DropTheBottle() override { NoteCall("Bottle.DropTheBottle"); }
};

struct FakeDiaper : game::DiaperManaging {
  // The answer given to the pick-up. Unlike a refusing bottle, a diaper that isn't taken leaves
  // the interaction manager alone and only returns false. The entry is written either way, so it
  // proves the attempt, not the success.
  bool takes = true;
  bool PickTheDiaper(engine::Transform&) override {
    NoteCall("Diaper.PickTheDiaper");
    return takes;
  }
  void DropTheDiaper() override { NoteCall("Diaper.DropTheDiaper"); }
};

// Journals under "Support.", so a search for "Diaper." finds only calls on the diaper itself.
struct FakeDiaperSupport : game::DiaperSupportManaging {
  void PutTheDiaperBackOnTable() override { NoteCall("Support.PutTheDiaperBackOnTable"); }
};

struct FakeBear : game::BearToyManaging {
  bool PickUpTheBear(engine::Transform&) override {
    NoteCall("Bear.PickUpTheBear");
    return true;
  }
  void DropTheBearToy() override { NoteCall("Bear.DropTheBearToy"); }
};

// The baby passed in isn't named in the entry. In a scene with two babies the journal shows that
// one was put down, not which.
struct FakeChair : game::BabyChairManaging {
  void PutDownTheBaby(game::BabyBoyManager&) override { NoteCall("Chair.PutDownTheBaby"); }
};

struct FakeChangingTable : game::ChangingTableManaging {
  void PutBabyOnChangingDesk(game::BabyBoyManager&) override {
    NoteCall("Table.PutBabyOnChangingDesk");
  }
};

struct FakeBed : game::BabyBedManaging {
  bool monsterInBed = false;
  // A question rather than an action, so it leaves no entry: callers may ask as often as they like
  // without upsetting an exact comparison of the journal.
  bool CheckBedFulluliness() override { return monsterInBed; }
  void PutTheBabyInBed(game::BabyBoyManager&) override { NoteCall("Bed.PutTheBabyInBed"); }
  void PutBearToyInBed(engine::Transform&) override { NoteCall("Bed.PutBearToyInBed"); }
};

struct FakeOven : game::OvenManaging {
  void OpenUpOvenDoor() override { NoteCall("Oven.OpenUpOvenDoor"); }
  void CloseUpOvenDoor() override { NoteCall("Oven.CloseUpOvenDoor"); }
  void PutBabyInTheOven(game::BabyBoyManager&) override { NoteCall("Oven.PutBabyInTheOven"); }
};

struct FakeSofa : game::SofaManaging {
  void WatchTVOnSofa(engine::Transform&) override { NoteCall("Sofa.WatchTVOnSofa"); }
  void GetOutOfSofa(engine::Transform&) override { NoteCall("Sofa.GetOutOfSofa"); }
  void PutBabyToWatchTV(game::BabyBoyManager&) override { NoteCall("Sofa.PutBabyToWatchTV"); }
};

struct FakeGamingPC : game::GamingPCManaging {
  void PlayGameOnComputer(engine::Transform&) override { NoteCall("PC.PlayGameOnComputer"); }
  void GetOutOfComputer(engine::Transform&) override { NoteCall("PC.GetOutOfComputer"); }
};

struct FakeBigBed : game::BigBedManaging {
  void LookUnderbed() override { NoteCall("BigBed.LookUnderbed"); }
};

struct FakePhone : game::PhoneManaging {
  void AnswerThePhoneCall() override { NoteCall("Phone.AnswerThePhoneCall"); }
  void ControlPhoneRing(bool ring) override {
    // The flag becomes part of the entry, so starting and stopping the ring can be told apart,
    // while CallsOf("Phone.ControlPhoneRing") returns both in order.
    NoteCall(ring ? "Phone.ControlPhoneRing(true)" : "Phone.ControlPhoneRing(false)");
  }
  void PlayClip(std::string_view clip) override {
    // A string_view can't be joined to a literal with + here, hence the std::string.
    // PlayClip("hello") is journalled as "Phone.PlayClip(hello)".
    NoteCall("Phone.PlayClip(" + std::string(clip) + ")");
  }
};

struct FakeLightSwitch : game::LightSwitcherManaging {
  void SwitchLights() override { NoteCall("Lights.SwitchLights"); }
};

struct FakeExtinguisher : game::ExtinguisherManaging {
  bool PickTheExtinguisher(engine::Transform&) override {
    NoteCall("Extinguisher.PickTheExtinguisher");
    return true;
  }
  void DropTheExtingui() override { NoteCall("Extinguisher.DropTheExtingui"); }
};

struct FakeBat : game::BaseballBatManaging {
  bool PickTheBaseBallBat(engine::Transform&) override {
    NoteCall("Bat.PickTheBaseBallBat");
    return true;
  }
  void DropTheBaseBat() override { NoteCall("Bat.DropTheBaseBat"); }
  void SlapWithBaseballBat() override { NoteCall("Bat.SlapWithBaseballBat"); }
};

// Picking says wand and dropping says orb, yet both entries begin with "Wand.", so one prefix
// collects them.
struct FakeWand : game::MagicOrbManaging {
  bool PickTheMagicWand(engine::Transform&) override {
    NoteCall("Wand.PickTheMagicWand");
    return true;
  }
  void DropTheMagicOrb() override { NoteCall("Wand.DropTheMagicOrb"); }
  void SlapWithMagicOrb() override { NoteCall("Wand.SlapWithMagicOrb"); }
};

struct FakeMonster : game::MonsterManaging {
  bool PickTheMonster(engine::Transform&, bool instant) override {
    // The plain entry is a prefix of the instant one. CallsOf("Monster.PickTheMonster") therefore
    // returns both kinds, and only an exact comparison separates them.
    NoteCall(instant ? "Monster.PickTheMonster(instant)" : "Monster.PickTheMonster");
    return true;
  }
  void DropTheMonster() override { NoteCall("Monster.DropTheMonster"); }
  // The number passed isn't journalled, so a test can't check it through the entry.
  void ExplodeTheMonster(float) override { NoteCall("Monster.ExplodeTheMonster"); }
};

// Each baby in a scene writes the same "Baby." prefix, so entries don't identify the object that
// was called.
struct FakeBaby : game::BabyBoyManager {
  // Picking up and dropping only write entries here and leave isPicked as it was. A test that
  // needs a held baby has to set the state through this method.
  void SetPicked(bool picked) { isPicked = picked; }

  void PickupTheBaby(engine::Transform&) override { NoteCall("Baby.PickupTheBaby"); }
  void DropTheBaby() override { NoteCall("Baby.DropTheBaby"); }
  void ActivateAnAnimState(std::string_view name) override {
    NoteCall("Baby.ActivateAnAnimState(" + std::string(name) + ")");
  }
  void FeedTheBabyWithMilk(engine::GameObject&) override { NoteCall("Baby.FeedTheBabyWithMilk"); }
  void ChangeTheBabyDiapers(engine::GameObject&) override { NoteCall("Baby.ChangeTheBabyDiapers"); }
  void HealBabyWithMagicWand() override { NoteCall("Baby.HealBabyWithMagicWand"); }
  void DeclareBabyOnChair(game::BabyChairManaging&) override {
    NoteCall("Baby.DeclareBabyOnChair");
  }
  void DeclareBabyOnChangingDesk(game::ChangingTableManaging&) override {
    NoteCall("Baby.DeclareBabyOnChangingDesk");
  }
  void DeclareBabyOnLittleBed(game::BabyBedManaging&) override {
    NoteCall("Baby.DeclareBabyOnLittleBed");
  }
  void DeclareBabyOnOven(game::OvenManaging&) override { NoteCall("Baby.DeclareBabyOnOven"); }
  void DeclareBabyOnSofa(game::SofaManaging&) override { NoteCall("Baby.DeclareBabyOnSofa"); }
};

}  // namespace test
