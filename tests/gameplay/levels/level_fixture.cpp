/*
 * Builds a small level scene around a FixtureLevel and records what happens in it as timed text
 * entries. Panels, objective lines, babies, the phone, the progress store, the rating request and
 * the scene loaders report to one Timeline, while analytics events and sounds are picked up from
 * their logs by polling. The constructor empties those logs, so Timeline::Start belongs after it:
 * Start remembers the log sizes as the place to read on from. The recording ends at the first
 * scene load.
 */
#include "gameplay/levels/level_fixture.h"

#include <cstdio>

#include "gameplay/interaction/service_requests.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/audio/audio_toolkit.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/storage/memory_prefs_store.h"
#include "platform/storage/player_prefs.h"

namespace test {
namespace {

// Notes each write of the stored progress.
class NotingPrefs : public engine::MemoryPrefsStore {
 public:
  void Set(std::string_view key, const engine::PrefValue& value) override {
    // Writes under other keys, or of another type, are stored without an entry.
    if (key == game::LevelManagerBase::levelProgressPrefKey && std::holds_alternative<int>(value)) {
      Timeline::Get().Note("store " + std::to_string(std::get<int>(value)));
    }
    MemoryPrefsStore::Set(key, value);
  }
};

// Polls after the routines of every frame. It is made before the noted
// objects, so it is the first to hear of the scene's unloading.
class TimelinePoller : public engine::Behaviour {
 public:
  void LateUpdate() override { Timeline::Get().Poll(); }
  void OnDisable() override { Timeline::Get().SceneUnloading(); }
};

engine::GameObject& Hidden(World& world, const char* name, const char* label) {
  auto& object = world.Create(name);
  // Switched off before ShowNotes is added, so this first hiding makes no entry.
  object.SetActive(false);
  object.AddComponent<ShowNotes>().label = label;
  return object;
}

engine::GameObject& WithText(engine::GameObject& object) {
  // The text starts as the object's name, so a closed header can be expected to read "Group 7
  // (Complete)".
  object.AddComponent<engine::Text>().text = object.name;
  object.AddComponent<engine::Animator>();
  return object;
}

FakeBaby& Baby(World& world, const char* name, const char* label) {
  auto& object = world.Create(name);
  object.transform().SetPosition({3.0f, 0.5f, -2.0f});
  // The baby stays active, so its later hiding is what shows up in the timeline.
  object.AddComponent<ShowNotes>().label = label;
  auto& baby = object.AddComponent<FakeBaby>();
  baby.headRigTR = &world.Create("Head", &object.transform()).transform();
  return baby;
}

}  // namespace

Timeline& Timeline::Get() {
  // One instance serves the whole test program, so its state carries over from one test to the
  // next until Start resets it.
  static Timeline timeline;
  return timeline;
}

void Timeline::Start() {
  entries_.clear();
  start_ = engine::Time::time;
  // Entries already in the logs are skipped by starting at their current size. If a log were
  // cleared after this, the index would lie beyond its end and Poll would pass over new entries
  // until the log outgrew it.
  events_ = engine::EngineAnalytics::Events().size();
  sounds_ = engine::AudioToolkit::PlayLog().size();
  stopped_ = false;
  unloading_ = false;
}

void Timeline::SceneUnloading() {
  unloading_ = true;
}

void Timeline::Poll() {
  // Events are read before sounds, so within one poll a completion is listed ahead of a sound
  // whatever their real order. Both get the time of the poll.
  const auto& events = engine::EngineAnalytics::Events();
  for (; events_ < events.size(); ++events_) {
    if (events[events_].kind == "level_complete") Append("complete " + events[events_].name);
  }
  const auto& sounds = engine::AudioToolkit::PlayLog();
  for (; sounds_ < sounds.size(); ++sounds_) Append("sound " + sounds[sounds_].item);
}

void Timeline::Note(const std::string& what) {
  // Takes in earlier events and sounds first, so they stand ahead of this entry.
  Poll();
  Append(what);
}

void Timeline::Append(const std::string& what) {
  // Matches by prefix, so a label that begins with "load" would also end the recording.
  const bool load = what.rfind("load", 0) == 0;
  // While the scene unloads its objects are disabled, and their "hidden" entries are dropped; the
  // load that follows still gets through and then stops the timeline.
  if (stopped_ || (unloading_ && !load)) return;
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.1f ", engine::Time::time - start_);
  entries_.push_back(seconds + what);
  stopped_ = load;
}

LevelScene::LevelScene(World& w, int level) : world(w), rig(w, level) {
  // A fresh store keeps progress written by one test out of the next.
  engine::PlayerPrefs::Use(std::make_unique<NotingPrefs>());
  engine::EngineAnalytics::Clear();
  engine::AudioToolkit::ClearLog();
  PropCalls().clear();
  // Indexes 1 to 7 cover the loads the tests expect. The builders only note the load and create
  // nothing.
  for (int index = 1; index <= 7; ++index) {
    engine::SceneManager::RegisterScene(index, "Scene " + std::to_string(index), [index](auto&) {
      Timeline::Get().Note("load " + std::to_string(index));
    });
  }
  // The handler captures this, so the LevelScene must stay at its address for as long as requests
  // can arrive.
  game::ServiceRequests::requestGameRating.Bind(world.Create("Rating"), [this] {
    ++ratings;
    Timeline::Get().Note("rating");
  });
  world.Create("Timeline").AddComponent<TimelinePoller>();

  auto& object = world.Create("Level Manager");
  // Kept inactive until the fields below are wired; the SetActive(true) at the end wakes a
  // complete manager.
  object.SetActive(false);
  manager = &object.AddComponent<FixtureLevel>(level);
  manager->introPanel = &world.Create("Intro Panel");
  manager->instructionsPanel = &Hidden(world, "Instructions Panel", "instructions");
  manager->levelWinPanel = &Hidden(world, "Win Panel", "win");
  manager->goodNightPanel = &Hidden(world, "Good Night Panel", "goodnight");
  for (int g = 0; g < 8; ++g) {
    // The lines are children of their header in order, and headers are pushed in order, so Line(7,
    // 0) is allGroups[7], child 0.
    auto& header = WithText(world.Create(("Group " + std::to_string(g)).c_str()));
    for (int s = 0; s < 3; ++s) {
      auto& line = WithText(world.Create(
          ("Line " + std::to_string(g) + "." + std::to_string(s)).c_str(), &header.transform()));
      line.SetActive(false);
      line.AddComponent<ShowNotes>().label =
          "objective " + std::to_string(g) + "." + std::to_string(s);
    }
    manager->allGroups.push_back(header.GetComponent<engine::Text>());
  }
  phone = &world.Create("Phone").AddComponent<TimelinePhone>();
  manager->phoneScript = phone;
  manager->recordedPhoneAudios = {"message 0", "message 1"};
  baby = &Baby(world, "Baby", "baby");
  boy = &Baby(world, "Boy", "boy");
  girl = &Baby(world, "Girl", "girl");
  manager->babyController = baby;
  manager->boyBabyController = boy;
  manager->girlBabyController = girl;
  gamingRoomDoor = &world.Create("Gaming Room Door").AddComponent<FakeDoor>();
  manager->gamingRoomDoor = gamingRoomDoor;
  object.SetActive(true);
}

void LevelScene::RunIntro() {
  world.Step();
  world.StepSeconds(5.0);
}

engine::GameObject& LevelScene::Line(int group, int line) {
  return manager->allGroups[group]->transform().GetChild(line).gameObject();
}

engine::Animator& LevelScene::Animator(int group, int line) {
  // A negative line, the default, means the group's header. WithText gave headers and lines both
  // components, so the dereference below holds.
  auto& object = line < 0 ? manager->allGroups[group]->gameObject() : Line(group, line);
  return *object.GetComponent<engine::Animator>();
}

engine::Text& LevelScene::Text(int group, int line) {
  auto& object = line < 0 ? manager->allGroups[group]->gameObject() : Line(group, line);
  return *object.GetComponent<engine::Text>();
}

}  // namespace test
