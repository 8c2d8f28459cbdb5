#pragma once

namespace game {

// Build indices: 0 the consent scene, 1 the main menu, level N at N + 1.
inline constexpr int kConsentScene = 0;
inline constexpr int kMainMenuScene = 1;
inline constexpr int LevelScene(int level) { return level + 1; }

// Registers every scene builder with the engine's scene manager.
void RegisterScenes();

}  // namespace game
