#pragma once

namespace game {

// Registers the house's audio items with the running engine's audio toolkit:
// how long each plays, and which loop until they are stopped by name.
void RegisterAudioItems();

}  // namespace game
