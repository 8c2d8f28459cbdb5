/*
 * Declares a carried toy that changes layer when picked up or dropped and can take a burnt
 * material.
 */
#pragma once

#include "gameplay/props/carried_prop.h"
#include "platform/engine/object.h"
#include "platform/engine/transform.h"
#include "platform/math/math.h"
#include "platform/media/mesh_renderer.h"

namespace engine {
class Rigidbody;
}

namespace game {

class BearToyManaging : public CarriedProp {
 public:
  engine::Material toastedMat;
  // Worn from pick-up until the drop, which sets interactLayer.
  int afterPickUpLayer = 12;
  int interactLayer = 8;
  // Local to the hold point, with the rotation in Euler degrees.
  engine::Vector3 holdPosition{-0.12f, 0.0f, 0.12f};
  engine::Vector3 holdRotation{15.0f, 180.0f, 0.0f};
  // Filled by OnEnable; null if the toy has no such component.
  engine::Ref<engine::Rigidbody> cachedRigidbody;
  engine::Ref<engine::MeshRenderer> cachedMeshRenderer;

  virtual bool PickUpTheBear(engine::Transform& holdPoint);
  virtual void DropTheBearToy();
  // The burnt look, when the toy burns in the oven fire.
  void ChangeToToastedMat();

  void OnEnable() override;
};

}  // namespace game
