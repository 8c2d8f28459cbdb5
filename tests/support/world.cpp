#include "support/world.h"

#include <cmath>

#include "platform/engine/log.h"
#include "platform/input/input.h"
#include "platform/storage/memory_prefs_store.h"
#include "platform/storage/player_prefs.h"

namespace test {

World::World() {
  engine::Log::SetEcho(false);
  engine::Log::Clear();
  engine::PlayerPrefs::Use(std::make_unique<engine::MemoryPrefsStore>());
}

World::~World() = default;

void World::Step(int frames) {
  for (int i = 0; i < frames; ++i) engine_.Step(kFrameTime);
}

void World::StepSeconds(double seconds) {
  // Slack for the float frame time, so 0.98 s is 49 frames and not 50.
  Step(static_cast<int>(std::ceil(seconds / kFrameTime - 1e-3)));
}

void World::Tap(std::string_view button) {
  engine::Input::TapButton(button);
  Step();
}

}  // namespace test
