/*
 * Turns points in the level into body and camera poses, and finds out what the player would be
 * using from there. StandAt comes before AimAt, because the angles are worked out from where the
 * camera is at that moment. Both step a frame, so the game has reacted before Target or a button
 * press follows. The free functions below look up objects and milestone events for the level
 * routes.
 */
#include "walkthrough/walkthrough_player.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "gameplay/interaction/interaction_manager.h"
#include "gameplay/player/player_controller.h"
#include "platform/analytics/engine_analytics.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/sphere_collider.h"

namespace test {
namespace {

// Looked up at every call, which lets a route build its walker before the level is loaded.
game::PlayerController& Player() {
  return *game::PlayerController::instance;
}

engine::Transform& Camera() {
  return *Player().cameraTransform;
}

}  // namespace

void WalkthroughPlayer::StandAt(const engine::Vector3& floorPoint) {
  Player().transform().SetPosition(floorPoint + engine::Vector3(0.0f, kPivotHeight, 0.0f));
  world_.Step();
}

void WalkthroughPlayer::AimAt(const engine::Vector3& point) {
  // Yaw 0 looks along +z. An offset of {1, 0, 1} gives yaw 45, and {0, -1, 1} gives pitch -45,
  // thus Euler x 45.
  const engine::Vector3 d = point - Camera().position();
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  pitch_ = glm::degrees(std::atan2(d.y, std::hypot(d.x, d.z)));
  Player().transform().SetRotation(engine::Euler(0.0f, yaw, 0.0f));
  // Looking up is a negative Euler x.
  Camera().SetLocalEulerAngles({-pitch_, 0.0f, 0.0f});
  world_.Step();
}

void WalkthroughPlayer::AimAt(const engine::GameObject& object) {
  AimAt(ColliderCentre(object));
}

engine::GameObject* WalkthroughPlayer::Target() const {
  // The distance and layers are the hub's own, so this ray reaches just what the hub's does.
  const game::InteractionManager& hub = *game::InteractionManager::instance;
  engine::RaycastHit hit;
  if (!engine::Physics::Raycast(Camera().position(), Camera().forward(), hit, hub.rayDistance,
                                hub.interactLayers)) {
    return nullptr;
  }
  return &hit.gameObject();
}

// A box wins over a capsule and a capsule over a sphere, whatever their order on the object.
// Without any of them the pivot is used.
engine::Vector3 WalkthroughPlayer::ColliderCentre(const engine::GameObject& object) {
  const engine::Transform& t = object.transform();
  if (const auto* box = object.GetComponent<engine::BoxCollider>()) {
    return t.TransformPoint(box->center);
  }
  if (const auto* capsule = object.GetComponent<engine::CapsuleCollider>()) {
    return t.TransformPoint(capsule->center);
  }
  if (const auto* sphere = object.GetComponent<engine::SphereCollider>()) {
    return t.TransformPoint(sphere->center);
  }
  return t.position();
}

engine::GameObject& FindShown(const char* name) {
  engine::GameObject* found = engine::GameObject::Find(name);
  if (!found) throw std::runtime_error(std::string("no object ") + name);
  return *found;
}

std::vector<std::pair<int, int>> MilestonePairs(int level) {
  // Level 6 reads "Milestones_06". A matching event without integer indices throws.
  const std::string name = "Milestones_0" + std::to_string(level);
  std::vector<std::pair<int, int>> pairs;
  for (const engine::AnalyticsEvent& event : engine::EngineAnalytics::Events()) {
    if (event.name != name) continue;
    pairs.emplace_back(std::get<int>(event.parameters.at("groupIndex")),
                       std::get<int>(event.parameters.at("stoneIndex")));
  }
  return pairs;
}

engine::GameObject& BabyDetection(const char* baby) {
  return FindShown(baby).GetComponentInChildren<engine::CapsuleCollider>(true)->gameObject();
}

}  // namespace test
