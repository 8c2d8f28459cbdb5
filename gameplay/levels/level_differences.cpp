/*
 * Holds one row of data per level for the shared intro and level end, so that the common code need
 * not branch on the level number. Rows stand in level order, since the lookup is by position. Each
 * level-end list runs front to back, and its Wait entries set the pauses.
 */
#include "gameplay/levels/level_differences.h"

#include <algorithm>
#include <array>

namespace game {
namespace {

using A = EndAction;
using X = IntroExtra;

const std::vector<EndStep> kWinThenLoad = {
    {A::ShowWinPanel}, {A::StoreProgress}, {A::LevelComplete},
    {A::Wait, 5.0f},   {A::RequestRating}, {A::LoadNextLevel},
};

// StoreProgress has to come before LoadNextLevel, which reads the stored value back.
const std::vector<EndStep> kCloseThenWin = {
    {A::CloseFinalGroup}, {A::LevelComplete}, {A::Wait, 5.0f},    {A::ShowWinPanel},
    {A::StoreProgress},   {A::RequestRating}, {A::LoadNextLevel},
};

// The shared lists are copied into the rows during initialization, so they must stay defined above
// this array.
const std::array<LevelDifferences, 6> kLevels = {{
    {IntroLight::Header0, {X::RingPhone}, 0, false, kWinThenLoad, 2},
    {IntroLight::Line00, {}, 0, false, kWinThenLoad, 3},
    {IntroLight::Header0,
     {X::CryAtBabyHead, X::BabyStayOnGround},
     12,
     false,
     {{A::Wait, 1.5f},
      {A::PlayDoorOpen},
      {A::Wait, 0.5f},
      {A::PlayPhoneMessage},
      {A::LevelComplete},
      {A::Wait, 6.0f},
      {A::ShowWinPanel},
      {A::StoreProgress},
      {A::RequestRating},
      {A::LoadNextLevel}},
     4},
    {IntroLight::Line00, {}, 16, true, kCloseThenWin, 5},
    {IntroLight::Header0, {X::RingPhone}, 15, true, kCloseThenWin, 6},
    {IntroLight::Line00,
     {X::LockGamingRoomDoor, X::CryOnGirlHead},
     0,
     false,
     {{A::Wait, 5.0f},
      {A::LevelComplete},
      {A::HideInstructions},
      {A::Wait, 5.0f},
      {A::ShowGoodNight},
      {A::Wait, 2.5f},
      {A::HideGoodNight},
      {A::ShowWinPanel},
      {A::StoreProgress},
      {A::Wait, 15.0f},
      {A::RequestRating},
      {A::LoadMainMenu}},
     1},
}};

}  // namespace

// Level 0 is clamped to the first row and level 9 to the sixth.
const LevelDifferences& DifferencesOfLevel(int level) {
  return kLevels[std::clamp(level, 1, static_cast<int>(kLevels.size())) - 1];
}

}  // namespace game
