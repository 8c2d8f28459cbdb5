/*
 * Checks what the hub displays for the object under the crosshair, with no button pressed. A table
 * pairs a prop's state and the player's hands with the expected text and hand image; each entry
 * plants a known earlier text, steps one frame and reads the widgets. Separate tests cover the log
 * line for the wand, a target that disappears, and targets that the ray can't reach. The
 * expectations rest on one frame being enough for the hub to update its widgets.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "gameplay/support/player_rig.h"
#include "gameplay/support/prop_doubles.h"
#include "platform/engine/log.h"

namespace {

using test::PlayerRig;

struct PromptCase {
  const char* name;
  std::function<void(PlayerRig&, engine::GameObject& target)> arrange;
  // kEarlier stands for a text that the hub left alone, "" for one that it cleared; the two are
  // different results.
  std::string text;
  // Whether the hand image shows. Some states have a text but no hand, such as "LOCKED", "baby is
  // picked.." and "Bed is Full".
  bool hand;
  bool colliderOnChild = false;
};

template <class T>
T& Add(engine::GameObject& target) {
  return target.AddComponent<T>();
}

// The held object carries no double: for these texts the kind name given to HoldItem is enough.
void Hold(PlayerRig& rig, const std::string& kind) {
  rig.HoldItem(rig.AddLoose("Held"), kind);
}
void CarryBaby(PlayerRig& rig) {
  auto& baby = rig.AddLoose("Baby");
  baby.AddComponent<test::FakeBaby>();
  rig.CarryBaby(baby);
}

// The text set before the target comes under the crosshair, so that a case
// that changes nothing shows.
constexpr const char* kEarlier = "earlier prompt";

const std::vector<PromptCase>& Cases() {
  using namespace test;
  using R = PlayerRig&;
  using T = engine::GameObject&;
  // The entries for one prop are meant to be read together, as neighbours often differ in a single
  // flag or held object and so show which one decides the text.
  static const std::vector<PromptCase> cases = {
      {"locked door", [](R, T t) { Add<FakeDoor>(t).isLocked = true; }, "LOCKED", false},
      {"closed door", [](R, T t) { Add<FakeDoor>(t); }, "Open the Door", true},
      {"open closeable door", [](R, T t) { Add<FakeDoor>(t).isOpened = true; }, "Close the Door",
       true},
      {"open door that does not close",
       [](R, T t) {
         // The one entry that keeps the earlier text. An open door that can't be closed writes
         // nothing, while an object of no known kind clears the prompt.
         auto& door = Add<FakeDoor>(t);
         door.isOpened = true;
         door.isCloseable = false;
       },
       kEarlier, false},
      {"closed fridge", [](R, T t) { Add<FakeFridge>(t); }, "Open the Fridge", true},
      {"open fridge", [](R, T t) { Add<FakeFridge>(t).isOpened = true; }, "Close the Fridge", true},
      {"bottle", [](R, T t) { Add<FakeBottle>(t); }, "Pick the Bottle", true},
      {"bottle while carrying",
       [](R r, T t) {
         // A carried baby counts as full hands, so the bottle is not offered.
         Add<FakeBottle>(t);
         CarryBaby(r);
       },
       "", false},
      {"hungry baby with the bottle",
       [](R r, T t) {
         Add<FakeBaby>(t).isHungry = true;
         Hold(r, "milkBottle");
       },
       "Feed the Baby", true, true},
      {"baby that is not hungry with the bottle",
       [](R r, T t) {
         // The text is blank and not "Pickup the Baby", since the bottle already fills the hands.
         Add<FakeBaby>(t);
         Hold(r, "milkBottle");
       },
       "", false, true},
      {"farting baby with the diaper",
       [](R r, T t) {
         Add<FakeBaby>(t).isFarting = true;
         Hold(r, "babyDiaper");
       },
       "Change The Baby", true, true},
      {"baby in horror with the wand",
       [](R r, T t) {
         // Each need is paired with one item: hunger with the bottle, farting with the diaper,
         // horror with the wand.
         Add<FakeBaby>(t).isInHorror = true;
         Hold(r, "magicOrbWand");
       },
       "Heal The Baby", true, true},
      {"picked baby", [](R, T t) { Add<FakeBaby>(t).SetPicked(true); }, "baby is picked..", false,
       true},
      {"baby", [](R, T t) { Add<FakeBaby>(t); }, "Pickup the Baby", true, true},
      {"chair while carrying",
       [](R r, T t) {
         Add<FakeChair>(t);
         CarryBaby(r);
       },
       "Put Down the Baby", true},
      {"full chair",
       [](R r, T t) {
         // A full chair clears the text, whereas a bed with a monster in it says why it can't be
         // used.
         Add<FakeChair>(t).chairIsFull = true;
         CarryBaby(r);
       },
       "", false},
      {"changing table while carrying",
       [](R r, T t) {
         Add<FakeChangingTable>(t);
         CarryBaby(r);
       },
       "Put baby down", true},
      {"diaper", [](R, T t) { Add<FakeDiaper>(t); }, "Pick the Diaper", true},
      {"picked diaper", [](R, T t) { Add<FakeDiaper>(t).isPicked = true; }, "", false},
      {"bed while carrying",
       [](R r, T t) {
         Add<FakeBed>(t);
         CarryBaby(r);
       },
       "Put Baby in Bed", true},
      {"bed with a monster",
       [](R r, T t) {
         // Blocked by the monster flag alone; the double's baby flag is not touched.
         Add<FakeBed>(t).monsterInBed = true;
         CarryBaby(r);
       },
       "Bed is Full", false},
      {"bed with the bear toy",
       [](R r, T t) {
         Add<FakeBed>(t);
         Hold(r, "bearToy");
       },
       "Put Bear Toy in Bed", true},
      {"bed with empty hands", [](R, T t) { Add<FakeBed>(t); }, "", false},
      {"sofa",
       [](R r, T t) {
         // The held bottle makes no difference here: the sofa is offered to a player with an item
         // in the hands.
         Add<FakeSofa>(t);
         Hold(r, "milkBottle");
       },
       "Watch TV on Sofa", true},
      {"sofa while carrying",
       [](R r, T t) {
         Add<FakeSofa>(t);
         CarryBaby(r);
       },
       "Put Baby to watch TV", true},
      {"sofa with a baby on it while carrying",
       [](R r, T t) {
         // With the place taken the text is cleared; it does not fall back to the offer to watch
         // TV.
         Add<FakeSofa>(t).isBabyOnSofa = true;
         CarryBaby(r);
       },
       "", false},
      {"ringing phone", [](R, T t) { Add<FakePhone>(t).isRinging = true; }, "Answer the Phone",
       true},
      {"silent phone", [](R, T t) { Add<FakePhone>(t); }, "", false},
      {"empty diaper support with the diaper",
       [](R r, T t) {
         // The double starts with its diaper on, which the next entry relies on, so an empty
         // support has to be set up explicitly.
         Add<FakeDiaperSupport>(t).isDiaperON = false;
         Hold(r, "babyDiaper");
       },
       "Put Diaper Back", true},
      {"full diaper support with the diaper",
       [](R r, T t) {
         Add<FakeDiaperSupport>(t);
         Hold(r, "babyDiaper");
       },
       "", false},
      {"lights on", [](R, T t) { Add<FakeLightSwitch>(t); }, "Switch OFF lights", true},
      {"lights off", [](R, T t) { Add<FakeLightSwitch>(t).lightIsON = false; }, "Switch ON lights",
       true},
      {"gaming PC", [](R, T t) { Add<FakeGamingPC>(t); }, "Player Chapter 1 Game", true},
      {"gaming PC while carrying",
       [](R r, T t) {
         // Carrying the baby still allows the PC, while the bear toy in the next entry does not.
         Add<FakeGamingPC>(t);
         CarryBaby(r);
       },
       "Player Chapter 1 Game", true},
      {"gaming PC with an item",
       [](R r, T t) {
         Add<FakeGamingPC>(t);
         Hold(r, "bearToy");
       },
       "", false},
      {"monster", [](R, T t) { Add<FakeMonster>(t); }, "Pickup TigerMonster", true},
      {"monster with the bat",
       [](R r, T t) {
         Add<FakeMonster>(t);
         Hold(r, "baseballBat");
       },
       "Hit TigerMonster", true},
      {"monster with another item",
       [](R r, T t) {
         // Only the bat gives the hit text; any other item is in the way of picking the monster
         // up, and the prompt is blank.
         Add<FakeMonster>(t);
         Hold(r, "bearToy");
       },
       "", false},
      {"big bed", [](R, T t) { Add<FakeBigBed>(t); }, "Look under Bed", true},
      {"bear toy", [](R, T t) { Add<FakeBear>(t); }, "Pickup Bear Toy", true},
      {"extinguisher", [](R, T t) { Add<FakeExtinguisher>(t); }, "Pickup Fire Extinguisher", true},
      {"burning oven with the extinguisher",
       [](R r, T t) {
         // Fire comes before the door: with the extinguisher the oven offers to put it out, and
         // without it the next entry expects a blank text and no offer to open.
         Add<FakeOven>(t).isOnFire = true;
         Hold(r, "extinguishero");
       },
       "Shut Down Fire", true, true},
      {"burning oven", [](R, T t) { Add<FakeOven>(t).isOnFire = true; }, "", false, true},
      {"closed oven", [](R, T t) { Add<FakeOven>(t); }, "Open Oven", true, true},
      {"open oven", [](R, T t) { Add<FakeOven>(t).isOpen = true; }, "Close Oven", true, true},
      {"open oven while carrying",
       [](R r, T t) {
         // The baby changes the text for an open oven, which reads "Close Oven" when the hands are
         // empty.
         Add<FakeOven>(t).isOpen = true;
         CarryBaby(r);
       },
       "Throw Baby In Oven", true, true},
      {"bat", [](R, T t) { Add<FakeBat>(t); }, "Pickup Baseball Bat", true},
      {"wand", [](R, T t) { Add<FakeWand>(t); }, "Pickup Magic Wand", true},
      {"nothing the hub knows", [](R, T) {}, "", false},
      // Guarded kinds fall through to the next tests, here to the end.
      {"diaper while holding",
       [](R r, T t) {
         // The bear toy rules out picking the diaper, and since no later kind matches, the result
         // is the same blank text as for an unknown object.
         Add<FakeDiaper>(t);
         Hold(r, "bearToy");
       },
       "", false},
      {"big bed while holding",
       [](R r, T t) {
         Add<FakeBigBed>(t);
         Hold(r, "bearToy");
       },
       "", false},
      {"big bed is tested before the bear toy",
       [](R, T t) {
         // Added in the opposite order to the expected result, so the text can only come from the
         // order of the hub's own tests.
         Add<FakeBear>(t);
         Add<FakeBigBed>(t);
       },
       "Look under Bed", true},
  };
  return cases;
}

class InteractionPrompt : public testing::TestWithParam<PromptCase> {};

TEST_P(InteractionPrompt, ShowsTheTextAndHand) {
  const PromptCase& c = GetParam();
  test::World world;
  PlayerRig rig(world);
  // This frame comes before the two resets below, so that nothing it writes to the widgets can
  // reach the checks.
  world.Step();
  rig.prompt->text = kEarlier;
  // The hand starts hidden, so an expected true has to come from the frame under test.
  rig.handImage->SetActive(false);
  engine::GameObject& target = rig.AddTarget("Target", c.colliderOnChild);
  c.arrange(rig, target);

  world.Step();

  EXPECT_EQ(rig.prompt->text, c.text);
  EXPECT_EQ(rig.handImage->activeSelf(), c.hand);
  // These two depend on the ray hitting something and not on the kind, so they hold even for the
  // object that the hub does not know.
  EXPECT_TRUE(rig.interactButton->activeSelf());
  EXPECT_FALSE(rig.cursor->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(Hub, InteractionPrompt, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<PromptCase>& info) {
                           // "closed door" is turned into "closed_door", as GoogleTest takes no
                           // spaces in a test's name.
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
                           }
                           return name;
                         });

// Kept out of the table because the reason goes to the log while the prompt is cleared, and the
// table has no column for the log.
TEST(InteractionPromptWand, HoldingAnItemLogsWhyTheWandCannotBePicked) {
  test::World world;
  PlayerRig rig(world);
  world.Step();
  rig.AddTarget("Wand").AddComponent<test::FakeWand>();
  Hold(rig, "bearToy");

  world.Step();

  EXPECT_EQ(rig.prompt->text, "");
  EXPECT_TRUE(engine::Log::Contains("Handling an item... can't pick up magic orb!"));
}

TEST(InteractionPromptRay, NothingAheadShowsTheCrosshairAndKeepsTheText) {
  test::World world;
  PlayerRig rig(world);
  world.Step();
  rig.handImage->SetActive(false);
  auto& door = rig.AddTarget("Door");
  door.AddComponent<test::FakeDoor>();
  world.Step();
  // Proves that the door was seen, so that the same text after its removal is a leftover and not a
  // starting value.
  ASSERT_EQ(rig.prompt->text, "Open the Door");

  door.SetActive(false);
  world.Step();

  EXPECT_EQ(rig.prompt->text, "Open the Door");
  // The hand came on for the door and is still on now that it has gone; the interact button and
  // the crosshair are what change over.
  EXPECT_TRUE(rig.handImage->activeSelf());
  EXPECT_FALSE(rig.interactButton->activeSelf());
  EXPECT_TRUE(rig.cursor->activeSelf());
}

TEST(InteractionPromptRay, TargetsBeyondTheRayOrOffItsLayersAreNotSeen) {
  test::World world;
  PlayerRig rig(world);
  world.Step();
  auto& far = rig.AddTarget("Far Door");
  far.AddComponent<test::FakeDoor>();
  // A distance of 1.7 ahead of the camera is beyond the ray's reach.
  far.transform().SetPosition(rig.camera->transform().position() + engine::Vector3(0, 0, 1.7f));
  auto& hidden = rig.AddTarget("Door On Layer 0");
  hidden.AddComponent<test::FakeDoor>();
  // This door keeps the place that AddTarget gave it, so the layer alone is what hides it from the
  // ray.
  hidden.layer = 0;

  world.Step();

  EXPECT_FALSE(rig.interactButton->activeSelf());
  // Still blank, because neither door ever wrote a text.
  EXPECT_EQ(rig.prompt->text, "");
}

}  // namespace
