#pragma once

namespace game {

// Build indices: 0 consent, 1 main menu, N + 1 level N.
inline constexpr int kMainMenuBuildIndex = 1;
inline constexpr int kLevelCount = 6;

}  // namespace game
