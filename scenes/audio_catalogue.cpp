/*
 * Holds a fixed table of sound names, lengths and loop flags and hands each row to the audio
 * toolkit. Names are passed exactly as spelt, odd spellings included, and two of them differ only
 * in the case of their first letter.
 */
#include "scenes/audio_catalogue.h"

#include "platform/audio/audio_toolkit.h"

namespace game {
namespace {

// The name points at a string literal, which lives as long as the program; the length is in
// seconds.
struct AudioItem {
  const char* name;
  float seconds;
  bool loop;
};

// The loops are the ones the game stops by name when their cause ends.
constexpr AudioItem kItems[] = {
    {"PickingItem", 0.4f, false},        {"BabyCry", 3.0f, true},
    {"BabyLaugh", 2.0f, false},          {"FartAfterEat", 1.5f, false},
    {"DoorOPEN", 1.0f, false},           {"DoorCLOSE", 1.0f, false},
    {"scarySurprise", 2.5f, false},      {"SuperNaturalSFX", 3.0f, false},
    {"magicWand", 1.2f, false},          {"BsFireAlarm", 2.0f, true},
    {"fireExtinguiiish", 2.0f, false},   {"HorrorAlert", 2.5f, false},
    {"horrorAlert", 2.5f, false},        {"PhoneRing", 3.0f, true},
    {"Level1PhoneMessage", 9.0f, false}, {"Level1Tutorial", 7.0f, false},
    {"Footstep0", 0.3f, false},          {"Footstep1", 0.3f, false},
    {"Footstep2", 0.3f, false},          {"Footstep3", 0.3f, false},
};

}  // namespace

void RegisterAudioItems() {
  for (const AudioItem& item : kItems) {
    engine::AudioToolkit::RegisterItem(item.name, item.seconds, item.loop);
  }
}

}  // namespace game
