#pragma once

#include <utility>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/math/math.h"
#include "support/world.h"

namespace test {

// Plays a level scene as a person would, through the input layer only: it
// stands the player's body at a point, turns the body and the camera towards
// a target, lets the hub's ray run and presses the on-screen buttons.
class WalkthroughPlayer {
 public:
  // The body's pivot is the capsule's centre, this far above the floor.
  static constexpr float kPivotHeight = 0.90f;

  explicit WalkthroughPlayer(World& world) : world_(world) {}

  // Teleports the body so that it stands on the floor at `floorPoint`.
  void StandAt(const engine::Vector3& floorPoint);
  // Turns the body (yaw) and the camera (pitch) so that the view points at
  // `point`, then steps a frame so that the hub's ray runs.
  void AimAt(const engine::Vector3& point);
  // At the world centre of the object's first collider.
  void AimAt(const engine::GameObject& object);
  // What the hub's ray hits from the current view, or null.
  engine::GameObject* Target() const;
  // The camera's pitch in degrees, positive upwards.
  float Pitch() const { return pitch_; }

  void Interact() { world_.Tap("Jump"); }
  void Drop() { world_.Tap("Sprint"); }

  static engine::Vector3 ColliderCentre(const engine::GameObject& object);

 private:
  World& world_;
  float pitch_ = 0.0f;
};

// A shown object by name; throws when there is none, so a route stops there.
engine::GameObject& FindShown(const char* name);
// The (group, stone) of every "Milestones_0<level>" event so far.
std::vector<std::pair<int, int>> MilestonePairs(int level);
// A baby's detection capsule, which the hub's ray hits.
engine::GameObject& BabyDetection(const char* baby);

}  // namespace test
