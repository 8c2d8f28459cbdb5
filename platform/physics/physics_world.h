#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/object.h"
#include "platform/physics/physics.h"

class btBroadphaseInterface;
class btCollisionConfiguration;
class btCollisionDispatcher;
class btConstraintSolver;
class btDiscreteDynamicsWorld;
class btCollisionObject;

namespace engine {

class CharacterController;

namespace detail {
struct ColliderEntry;
struct BodyEntry;
}  // namespace detail

// The Bullet world of the running engine, stepped at the fixed step. Static and
// kinematic colliders follow their transforms (synced before each step and before
// queries that come after a change); dynamic bodies write their pose back after
// each step. Trigger and collision events are found after FixedUpdate.
class PhysicsWorld : public EngineModule {
 public:
  PhysicsWorld();
  ~PhysicsWorld() override;
  // The running engine's world, if it made one; components leaving at
  // teardown find none.
  static PhysicsWorld* Running();

  void OnFixedStep(float step) override;
  void OnAfterFixedUpdate(float step) override;

  // Components register while active and enabled. Leaving with events sends
  // trigger exits to both sides; leaving from a destructor sends nothing.
  void Add(Collider& collider);
  void Remove(Collider& collider, bool sendEvents);
  void Add(Rigidbody& body);
  void Remove(Rigidbody& body);

  bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hit, float maxDistance,
               int layerMask);
  std::vector<Collider*> OverlapBox(Vector3 center, Vector3 halfExtents, Quaternion orientation,
                                    int layerMask);

  void IgnoreLayerCollision(int a, int b, bool ignore);
  bool LayersCollide(int a, int b) const;
  Vector3 gravity() const { return gravity_; }
  void SetGravity(Vector3 value);

  // For the character controller: capsule positions are the capsule's centre.
  struct SweepHit {
    float distance = 0.0f;
    Vector3 normal{0.0f};
    Vector3 point{0.0f};
  };
  bool SweepController(const CharacterController& controller, Vector3 from, Vector3 to,
                       SweepHit& hit);
  // The nearest centre out of the obstacles the capsule overlaps at `centre`.
  Vector3 Depenetrate(const CharacterController& controller, Vector3 centre);
  // Brings the world up to date with transforms and fields changed since the last look.
  void SyncForQuery();
  // After code moved `root` with the world up to date at `changesBefore`
  // (Transform::changeCount()), only that subtree needs a look.
  void SyncMovedSubtree(GameObject& root, unsigned long long changesBefore);
  // The collider behind a Bullet object (a compound's child by index); for Bullet callbacks.
  detail::ColliderEntry* Resolve(const btCollisionObject* object, int childIndex) const;

 private:
  struct Pair {
    Ref<Collider> a;  // for triggers, the trigger side
    Ref<Collider> b;
    Vector3 point{0.0f};
    Vector3 velocityA{0.0f};
    Vector3 velocityB{0.0f};
  };
  using PairMap = std::map<std::uint64_t, Pair>;

  void SyncAll();
  void SyncCollider(detail::ColliderEntry& e);
  void SyncBody(detail::BodyEntry& b);
  void Place(detail::ColliderEntry& e);
  void Unplace(detail::ColliderEntry& e);
  void UpdatePose(detail::ColliderEntry& e);
  void RebuildCompound(detail::BodyEntry& b);
  void AddBodyToWorld(detail::BodyEntry& b);
  void RemoveBodyFromWorld(detail::BodyEntry& b);
  void ApplyMotion(float step);
  void WriteBack();
  bool Collides(const detail::ColliderEntry& a, const detail::ColliderEntry& b) const;

  PairMap FindTriggerPairs();
  PairMap FindCollisionPairs();
  void DeliverTrigger(const Pair& pair, bool enter);
  void DeliverCollision(const Pair& pair);
  void DropPairsOf(std::uint32_t id, std::vector<Pair>* exits);
  Vector3 VelocityOf(const detail::ColliderEntry& e) const;

  std::unique_ptr<btCollisionConfiguration> configuration_;
  std::unique_ptr<btCollisionDispatcher> dispatcher_;
  std::unique_ptr<btBroadphaseInterface> broadphase_;
  std::unique_ptr<btConstraintSolver> solver_;
  std::unique_ptr<btDiscreteDynamicsWorld> world_;

  std::vector<std::unique_ptr<detail::ColliderEntry>> colliders_;
  std::vector<std::unique_ptr<detail::BodyEntry>> bodies_;
  std::vector<detail::ColliderEntry*> fresh_;  // added since the last step: fields may still change
  std::uint32_t nextId_ = 1;
  bool structureDirty_ = false;
  unsigned long long seenChanges_ = ~0ull;

  std::uint32_t collideMask_[32];
  Vector3 gravity_{0.0f, -9.81f, 0.0f};

  PairMap triggerPairs_;
  PairMap collisionPairs_;
};

}  // namespace engine
