/*
 * Gives physics tests a world they can fill in a few calls, and a log of what its objects are
 * told. The builders create named objects in the fixture's world and return references, so a test
 * can add parts, move transforms and then step the world to let contacts be found. Recorders turn
 * the callbacks into strings, which keeps both their order and their number open to comparison.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/character_controller.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "support/world.h"

namespace test {

// Writes down the contacts its object hears about, as "enter Other", "exit Other", "hit Other".
class ContactRecorder : public engine::Behaviour {
 public:
  std::vector<std::string> events;
  std::vector<engine::Collision> hits;

  void OnTriggerEnter(engine::Collider& other) override {
    events.push_back("enter " + other.gameObject().name);
  }
  void OnTriggerExit(engine::Collider& other) override {
    events.push_back("exit " + other.gameObject().name);
  }
  void OnCollisionEnter(const engine::Collision& c) override {
    events.push_back("hit " + c.collider->gameObject().name);
    // Kept as a copy, so a test can read velocity, point and body after the callback has returned.
    hits.push_back(c);
  }
};

class PhysicsScene : public ::testing::Test {
 protected:
  World world;

  engine::GameObject& Box(const char* name, engine::Vector3 position,
                          engine::Vector3 size = engine::Vector3(1.0f), int layer = 0) {
    engine::GameObject& go = world.Create(name);
    go.layer = layer;
    go.transform().SetPosition(position);
    // The default size reaches 0.5 from the position along each axis.
    go.AddComponent<engine::BoxCollider>().size = size;
    return go;
  }

  engine::Rigidbody& Body(engine::GameObject& go, bool kinematic) {
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.isKinematic = kinematic;
    return rb;
  }

  // A floor whose top is at y = 0.
  engine::GameObject& Floor() {
    return Box("Floor", engine::Vector3(0.0f, -0.5f, 0.0f), engine::Vector3(40.0f, 1.0f, 40.0f));
  }

  // A 2 m controller whose transform stands at its feet.
  engine::CharacterController& Player(engine::Vector3 feet, int layer = 0) {
    engine::GameObject& go = world.Create("Player");
    go.layer = layer;
    go.transform().SetPosition(feet);
    auto& cc = go.AddComponent<engine::CharacterController>();
    // Raised by half of the 2 m height, so the shape spans 0 to 2 above the transform.
    cc.center = engine::Vector3(0.0f, 1.0f, 0.0f);
    return cc;
  }
};

}  // namespace test
