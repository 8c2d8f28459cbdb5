/*
 * Turns boxes, poses and paints into engine objects for the house builders. MakeObject creates
 * every object here; AddVisual scales one to its box, while AddPart keeps the owner unscaled by
 * putting the drawn box on a child.
 */
#include "scenes/house_parts.h"

#include "platform/physics/box_collider.h"

namespace game::house {

using engine::GameObject;
using engine::Transform;
using engine::Vector3;

LocalBox ToLocal(const Transform& space, const Box& world) {
  // Rotating an extent can turn it negative, hence the abs: under a quarter turn about Y, (2, 1,
  // 4) becomes (4, 1, 2). The scale of `space` is not divided out of the size.
  Vector3 size = glm::abs(glm::inverse(space.rotation()) * world.size());
  return {space.InverseTransformPoint(world.center()), size};
}

GameObject& MakeObject(Transform& parent, std::string name, const Vector3& position,
                       const Vector3& euler, int layer) {
  GameObject& go = GameObject::Create(std::move(name), &parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
  go.layer = layer;
  return go;
}

GameObject& AddVisual(Transform& parent, std::string name, const LocalBox& box, const Paint& paint,
                      engine::PrimitiveShape shape) {
  GameObject& go = MakeObject(parent, std::move(name), box.center);
  go.transform().SetLocalScale(box.size);
  auto& renderer = go.AddComponent<engine::MeshRenderer>();
  renderer.shape = shape;
  renderer.SetMaterial({paint.name, paint.color});
  return go;
}

engine::BoxCollider& AddCollider(GameObject& go, const LocalBox& box, bool isTrigger) {
  auto& collider = go.AddComponent<engine::BoxCollider>();
  collider.center = box.center;
  collider.size = box.size;
  collider.isTrigger = isTrigger;
  return collider;
}

void AddPart(GameObject& go, const LocalBox& box, const Paint& paint) {
  AddCollider(go, box);
  AddVisual(go.transform(), go.name + "Mesh", box, paint);
}

GameObject& MakeBlock(Transform& parent, const Block& block) {
  GameObject& go = AddVisual(parent, block.name, ToLocal(parent, block.box), block.paint);
  go.tag = block.tag;
  // No centre or size is set: the object's own scale stretches the collider to the box.
  if (block.solid) go.AddComponent<engine::BoxCollider>();
  return go;
}

}  // namespace game::house
