/*
 * Presses Jump once for each entry of a table and checks what the hub does with the prop ahead. An
 * entry arranges prop doubles on a target and puts something, or nothing, in the player's hands.
 * After the press the test compares the recorded calls in order, the four values that describe the
 * hands, the drop button and the interstitial count. Every entry gets a new world and rig, while
 * the call list is shared and has to be emptied once the arranging is done.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "gameplay/support/player_rig.h"
#include "gameplay/support/prop_doubles.h"

namespace {

using test::PlayerRig;
using test::PropCalls;

// The hands after the press; `held` names the held object ("" for none).
struct Hands {
  // Also true while a baby is carried: the hub's general flag and the baby flag are both set then,
  // and `kind` is empty.
  bool item = false;
  bool baby = false;
  std::string kind;
  // Compared apart from `item`, since the two can disagree. A refused diaper leaves {false, false,
  // "", "Target"}, while a refused bottle leaves nothing held at all.
  std::string held;
  // The defaulted comparison covers all members, so a member added later takes part in the check
  // by itself.
  friend bool operator==(const Hands&, const Hands&) = default;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// Hands; failures then print the values in readable form.
void PrintTo(const Hands& h, std::ostream* os) {
  *os << "{item " << h.item << ", baby " << h.baby << ", kind '" << h.kind << "', held '" << h.held
      << "'}";
}

const Hands kEmpty{};
// The hands that CarryBaby sets up, for the cases where the press must leave the baby where it is.
const Hands Carrying{true, true, "", "Baby"};
// The held name tells old from new: "Target" means that the press picked the prop up, while a name
// such as "Bottle" means that the earlier object is still in the hands.
Hands Item(const std::string& kind, const std::string& held) {
  return {true, false, kind, held};
}

struct DispatchCase {
  // Becomes part of the test's name once its other characters are turned into underscores, so two
  // entries must still differ after that.
  const char* name;
  // Adds the prop double to the target and sets the hands up.
  std::function<void(PlayerRig&, engine::GameObject& target)> arrange;
  // The complete list in call order; an empty one means that no prop may be called.
  std::vector<std::string> calls;
  Hands after;
  // Handed on to AddTarget. The baby and oven entries set it, the others keep the default.
  bool colliderOnChild = false;
};

template <class T>
T& Add(engine::GameObject& target) {
  return target.AddComponent<T>();
}

// The rig's loose objects: a held bottle, diaper, wand or bat, and a carried baby.
void HoldBottle(PlayerRig& rig) {
  // Named "Bottle" so that it can't be confused with a bottle double on the object called
  // "Target".
  auto& bottle = rig.AddLoose("Bottle");
  bottle.AddComponent<test::FakeBottle>();
  rig.HoldItem(bottle, "milkBottle");
}
// Only the wand and the bat get a double, because the table expects calls on them when they are
// used. The diaper and the bear toy need no more than their kind name.
void HoldNamed(PlayerRig& rig, const std::string& kind, const std::string& name) {
  auto& item = rig.AddLoose(name);
  if (kind == "magicOrbWand") item.AddComponent<test::FakeWand>();
  if (kind == "baseballBat") item.AddComponent<test::FakeBat>();
  rig.HoldItem(item, kind);
}
void CarryBaby(PlayerRig& rig) {
  auto& baby = rig.AddLoose("Baby");
  // The double is needed because putting the baby down also calls the carried baby, as in
  // "Baby.DeclareBabyOnChair".
  baby.AddComponent<test::FakeBaby>();
  rig.CarryBaby(baby);
}

const std::vector<DispatchCase>& Cases() {
  using namespace test;
  using R = PlayerRig&;
  using T = engine::GameObject&;
  // Built once, on the first call, so the returned reference stays valid. Where several flags or
  // held objects lead to different results on the same prop, each combination has its own entry.
  static const std::vector<DispatchCase> cases = {
      {"closed door opens", [](R, T t) { Add<FakeDoor>(t); }, {"Door.OpenTheDoor"}, kEmpty},
      {"open door closes",
       [](R, T t) { Add<FakeDoor>(t).isOpened = true; },
       {"Door.CloseThedoor"},
       kEmpty},
      {"locked door does nothing", [](R, T t) { Add<FakeDoor>(t).isLocked = true; }, {}, kEmpty},
      {"closed fridge opens", [](R, T t) { Add<FakeFridge>(t); }, {"Fridge.OpenTheFrigo"}, kEmpty},
      {"open fridge closes",
       [](R, T t) { Add<FakeFridge>(t).isOpened = true; },
       {"Fridge.CloseTheFrigo"},
       kEmpty},
      {"bottle is picked",
       [](R, T t) { Add<FakeBottle>(t); },
       {"Bottle.PickTheBottle"},
       Item("milkBottle", "Target")},
      {"refused bottle leaves the hands empty",
       [](R, T t) { Add<FakeBottle>(t).refuses = true; },
       {"Bottle.PickTheBottle"},
       kEmpty},
      {"bottle is not picked while holding",
       [](R r, T t) {
         // Both bottles are in play here, and the name "Bottle" in the result shows that the one
         // on the target was left alone.
         Add<FakeBottle>(t);
         HoldBottle(r);
       },
       {},
       Item("milkBottle", "Bottle")},
      {"baby is picked up",
       [](R, T t) { Add<FakeBaby>(t); },
       {"Baby.PickupTheBaby"},
       {true, true, "", "Target"},
       true},
      {"hungry baby is fed",
       [](R r, T t) {
         // Feeding uses the bottle up: the hands are empty afterwards, although the bottle itself
         // gets no call.
         Add<FakeBaby>(t).isHungry = true;
         HoldBottle(r);
       },
       {"Baby.FeedTheBabyWithMilk"},
       kEmpty,
       true},
      {"baby that is not hungry is not fed",
       [](R r, T t) {
         // The hunger flag stays at its default, so the bottle alone is shown not to be enough;
         // the hands keep it.
         Add<FakeBaby>(t);
         HoldBottle(r);
       },
       {},
       Item("milkBottle", "Bottle"),
       true},
      {"farting baby is changed",
       [](R r, T t) {
         Add<FakeBaby>(t).isFarting = true;
         HoldNamed(r, "babyDiaper", "Diaper");
       },
       {"Baby.ChangeTheBabyDiapers"},
       kEmpty,
       true},
      {"baby in horror is healed and the wand stays",
       [](R r, T t) {
         // Unlike the bottle and the diaper, the wand survives its use. Its own call has to come
         // before the baby's.
         Add<FakeBaby>(t).isInHorror = true;
         HoldNamed(r, "magicOrbWand", "Wand");
       },
       {"Wand.SlapWithMagicOrb", "Baby.HealBabyWithMagicWand"},
       Item("magicOrbWand", "Wand"),
       true},
      {"carried baby goes in the chair",
       [](R r, T t) {
         // The order counts: first the chair receives the baby, then the baby is told where it is.
         // The table, bed, sofa and oven entries expect the same sequence.
         Add<FakeChair>(t);
         CarryBaby(r);
       },
       {"Chair.PutDownTheBaby", "Baby.DeclareBabyOnChair"},
       kEmpty},
      {"full chair takes nothing",
       [](R r, T t) {
         Add<FakeChair>(t).chairIsFull = true;
         CarryBaby(r);
       },
       {},
       Carrying},
      {"chair without a baby does nothing",
       [](R r, T t) {
         Add<FakeChair>(t);
         HoldBottle(r);
       },
       {},
       Item("milkBottle", "Bottle")},
      {"carried baby goes on the changing table",
       [](R r, T t) {
         Add<FakeChangingTable>(t);
         CarryBaby(r);
       },
       {"Table.PutBabyOnChangingDesk", "Baby.DeclareBabyOnChangingDesk"},
       kEmpty},
      {"diaper is picked",
       [](R, T t) { Add<FakeDiaper>(t); },
       {"Diaper.PickTheDiaper"},
       Item("babyDiaper", "Target")},
      {"refused diaper keeps the held object with empty hands",
       [](R, T t) { Add<FakeDiaper>(t).takes = false; },
       {"Diaper.PickTheDiaper"},
       {false, false, "", "Target"}},
      {"carried baby goes to bed",
       [](R r, T t) {
         Add<FakeBed>(t);
         CarryBaby(r);
       },
       {"Bed.PutTheBabyInBed", "Baby.DeclareBabyOnLittleBed"},
       kEmpty},
      {"bed with a monster takes no baby",
       [](R r, T t) {
         // A monster blocks the bed by a flag of its own; the next entry covers the flag for a
         // baby already lying there.
         Add<FakeBed>(t).monsterInBed = true;
         CarryBaby(r);
       },
       {},
       Carrying},
      {"occupied bed takes no baby",
       [](R r, T t) {
         Add<FakeBed>(t).isBabyOnBed = true;
         CarryBaby(r);
       },
       {},
       Carrying},
      {"bear toy goes to bed",
       [](R r, T t) {
         // No call on the bear toy is expected and the hands still hold it afterwards, whereas a
         // baby put to bed leaves them empty.
         Add<FakeBed>(t);
         HoldNamed(r, "bearToy", "Bear");
       },
       {"Bed.PutBearToyInBed"},
       Item("bearToy", "Bear")},
      {"sofa seats the player holding an item",
       [](R r, T t) {
         // A held item does not keep the player off the sofa, though it does keep the player off
         // the gaming PC further down.
         Add<FakeSofa>(t);
         HoldBottle(r);
       },
       {"Sofa.WatchTVOnSofa"},
       Item("milkBottle", "Bottle")},
      {"carried baby goes on the sofa",
       [](R r, T t) {
         Add<FakeSofa>(t);
         CarryBaby(r);
       },
       {"Sofa.PutBabyToWatchTV", "Baby.DeclareBabyOnSofa"},
       kEmpty},
      {"ringing phone is answered",
       [](R, T t) { Add<FakePhone>(t).isRinging = true; },
       {"Phone.AnswerThePhoneCall"},
       kEmpty},
      {"silent phone does nothing", [](R, T t) { Add<FakePhone>(t); }, {}, kEmpty},
      {"diaper goes back on its support",
       [](R r, T t) {
         Add<FakeDiaperSupport>(t);
         HoldNamed(r, "babyDiaper", "Diaper");
       },
       {"Support.PutTheDiaperBackOnTable"},
       Item("babyDiaper", "Diaper")},
      {"support without the diaper does nothing",
       [](R r, T t) {
         Add<FakeDiaperSupport>(t);
         HoldBottle(r);
       },
       {},
       Item("milkBottle", "Bottle")},
      {"light switch switches",
       [](R, T t) { Add<FakeLightSwitch>(t); },
       {"Lights.SwitchLights"},
       kEmpty},
      {"gaming PC seats empty hands",
       [](R, T t) { Add<FakeGamingPC>(t); },
       {"PC.PlayGameOnComputer"},
       kEmpty},
      {"gaming PC seats the player carrying the baby",
       [](R r, T t) {
         // The hub's item flag is true here just as in the next entry, where the PC refuses. The
         // baby flag is what separates the two.
         Add<FakeGamingPC>(t);
         CarryBaby(r);
       },
       {"PC.PlayGameOnComputer"},
       Carrying},
      {"gaming PC refuses a held item",
       [](R r, T t) {
         Add<FakeGamingPC>(t);
         HoldBottle(r);
       },
       {},
       Item("milkBottle", "Bottle")},
      {"monster is picked",
       [](R, T t) { Add<FakeMonster>(t); },
       {"Monster.PickTheMonster"},
       Item("littleMonster", "Target")},
      {"bat hits the monster",
       [](R r, T t) {
         // With empty hands the same monster is picked up; the bat turns the press into a hit, and
         // the bat stays in the hands.
         Add<FakeMonster>(t);
         HoldNamed(r, "baseballBat", "Bat");
       },
       {"Bat.SlapWithBaseballBat", "Monster.ExplodeTheMonster"},
       Item("baseballBat", "Bat")},
      {"bear toy is picked",
       [](R, T t) { Add<FakeBear>(t); },
       {"Bear.PickUpTheBear"},
       Item("bearToy", "Target")},
      {"big bed is looked under",
       [](R, T t) { Add<FakeBigBed>(t); },
       {"BigBed.LookUnderbed"},
       kEmpty},
      {"extinguisher is picked",
       [](R, T t) { Add<FakeExtinguisher>(t); },
       {"Extinguisher.PickTheExtinguisher"},
       Item("extinguishero", "Target")},
      {"wand is picked to the bottle's hold point",
       [](R, T t) { Add<FakeWand>(t); },
       {"Wand.PickTheMagicWand"},
       Item("magicOrbWand", "Target")},
      {"closed oven opens",
       [](R, T t) { Add<FakeOven>(t); },
       {"Oven.OpenUpOvenDoor"},
       kEmpty,
       true},
      {"open oven closes without a baby",
       [](R, T t) { Add<FakeOven>(t).isOpen = true; },
       {"Oven.CloseUpOvenDoor"},
       kEmpty,
       true},
      {"carried baby goes in the open oven",
       [](R r, T t) {
         // Open, with room and a baby in the hands: all three are needed, otherwise the press
         // works the door.
         Add<FakeOven>(t).isOpen = true;
         CarryBaby(r);
       },
       {"Oven.PutBabyInTheOven", "Baby.DeclareBabyOnOven"},
       kEmpty,
       true},
      {"full oven closes on a carried baby",
       [](R r, T t) {
         auto& oven = Add<FakeOven>(t);
         // Being full takes the oven out of the baby case, so the press falls back to closing the
         // door and the baby stays in the hands.
         oven.isOpen = oven.ovenIsFull = true;
         CarryBaby(r);
       },
       {"Oven.CloseUpOvenDoor"},
       Carrying,
       true},
      {"burning oven ignores the door",
       [](R, T t) { Add<FakeOven>(t).isOnFire = true; },
       {},
       kEmpty,
       true},
      {"bat is picked",
       [](R, T t) { Add<FakeBat>(t); },
       {"Bat.PickTheBaseBallBat"},
       Item("baseballBat", "Target")},
      {"door is tested before the bottle",
       [](R, T t) {
         // The bottle is added first on purpose: if the hub went by the order in which components
         // were added, this entry would pick the bottle.
         Add<FakeBottle>(t);
         Add<FakeDoor>(t);
       },
       {"Door.OpenTheDoor"},
       kEmpty},
      {"failed bottle guard goes on to the next kinds",
       [](R r, T t) {
         // Holding a bottle makes the hub pass over the one on the target. The light switch on the
         // same object must still get the press, so a kind that is found but can't be used does
         // not end the search.
         Add<FakeBottle>(t);
         Add<FakeLightSwitch>(t);
         HoldBottle(r);
       },
       {"Lights.SwitchLights"},
       Item("milkBottle", "Bottle")},
  };
  return cases;
}

class InteractDispatch : public testing::TestWithParam<DispatchCase> {};

TEST_P(InteractDispatch, CallsThePropAndSetsTheHands) {
  const DispatchCase& c = GetParam();
  test::World world;
  PlayerRig rig(world);
  // Gives the rig its first frame while nothing stands ahead of it.
  world.Step();
  engine::GameObject& target = rig.AddTarget("Target", c.colliderOnChild);
  // Runs after the target exists, because the entry adds its doubles to it.
  c.arrange(rig, target);
  // Drops whatever the arranging or an earlier test recorded, so it has to stay between those
  // steps and the tap.
  PropCalls().clear();

  world.Tap("Jump");

  EXPECT_EQ(PropCalls(), c.calls);
  const game::InteractionManager& hub = *rig.hub;
  const Hands hands{hub.handlingAnItem, hub.isHoldingBaby, hub.lastHandledItemName,
                    hub.heldObject ? hub.heldObject->name : ""};
  EXPECT_EQ(hands, c.after);
  // The drop button follows the item flag, so it also shows while a baby is carried.
  EXPECT_EQ(rig.dropButton->activeSelf(), c.after.item);
  EXPECT_EQ(rig.interstitials, 1) << "every Jump with a target requests one";
}

INSTANTIATE_TEST_SUITE_P(Hub, InteractDispatch, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<DispatchCase>& info) {
                           // Test names may hold only letters, digits and underscores here, so
                           // "closed door opens" becomes "closed_door_opens".
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // The cast matters because isalnum is undefined for negative values,
                             // which a plain char can have.
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

}  // namespace
