#pragma once

#include "platform/engine/transform.h"
#include "platform/math/math.h"

namespace game {

class FeedMeMeshManaging;
class MilkBottleManaging;
class MonsterManaging;

// The level-4 props that the house does not have. Level 5 and 6 use the same
// kinds (bottle, feed-me signs, tigers).

// A milk bottle standing on the worktop at `position`, as a root object.
MilkBottleManaging& BuildLevelFourBottle(const char* name, const engine::Vector3& position);

// A feed-me sign centred at `centre` whose face looks along +Z turned by `yaw`.
FeedMeMeshManaging& BuildLevelFourFeedMeSign(engine::Transform& parent, const char* name,
                                             const engine::Vector3& centre, float yaw);

// A tiger with its collider from the pivot up, kinematic, on layer 0 and hidden.
MonsterManaging& BuildLevelFourTiger(engine::Transform& parent, const char* name,
                                     const engine::Vector3& pivot, float yaw);

}  // namespace game
