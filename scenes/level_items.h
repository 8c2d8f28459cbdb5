#pragma once

#include <span>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/color.h"
#include "platform/math/math.h"

namespace game {

struct HouseObjects;
class DiaperManaging;
class DiaperSupportManaging;
class FeedMeMeshManaging;
class BaseballBatManaging;
class ExtinguisherManaging;
class MilkBottleManaging;

// The pieces the level scenes add to the house, each built one way.

// A box of `size` drawn on a child of `go`, in the object's own axes.
void DrawBox(engine::GameObject& go, const engine::Vector3& size, const engine::Color& color);

// A carried item under `parent` (a root object when null) on the interactable
// layer, with a box collider of `colliderSize`, drawn white.
engine::GameObject& BuildItem(engine::Transform* parent, const char* name,
                              const engine::Vector3& colliderSize);

// The kitchen's worktop, where the milk bottles stand.
inline constexpr engine::Vector3 kBottleOnWorktop{-1.2f, 1.05f, 10.17f};

// A milk bottle standing at `position` as a root object (its local Z up: the
// level scripts write its local position with world numbers).
MilkBottleManaging& BuildMilkBottle(const char* name,
                                    const engine::Vector3& position = kBottleOnWorktop);

// The diaper lying on its support, linked both ways.
DiaperManaging& BuildDiaper(const HouseObjects& house, DiaperSupportManaging& support);

// The weapons, standing at `position` as root objects with kinematic bodies.
ExtinguisherManaging& BuildExtinguisher(const engine::Vector3& position);
BaseballBatManaging& BuildBaseballBat(const engine::Vector3& position);

// A feed-me sign centred at `centre` whose face looks along +Z turned by `yaw`.
FeedMeMeshManaging& BuildFeedMeSign(engine::Transform& parent, const char* name,
                                    const engine::Vector3& centre, float yaw);

// Scenery that a script shows: a drawn box standing on the floor at `position`.
struct SceneryPiece {
  const char* name;
  engine::Vector3 position;
  engine::Vector3 size;
  engine::Color color;
};

// A list object under `root` with one hidden piece per entry, in order.
std::vector<engine::Ref<engine::GameObject>> BuildScenery(engine::Transform& root,
                                                          const char* listName,
                                                          std::span<const SceneryPiece> pieces);

// A trigger volume of the level scripts, by its number.
struct TriggerVolume {
  int triggerIndex;
  engine::Vector3 center;
  engine::Vector3 size;
};

// The volumes of `level`, on the trigger layer under `root`.
void BuildTriggerVolumes(engine::Transform& root, int level,
                         std::span<const TriggerVolume> volumes);

}  // namespace game
