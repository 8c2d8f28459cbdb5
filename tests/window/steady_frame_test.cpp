/*
 * Builds a scene of meshes, video, light, particles, text and UI widgets, runs it for a few
 * frames, then checks that drawing it again makes no C++ heap allocation.
 */
#include <gtest/gtest.h>

#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/text_mesh.h"
#include "platform/media/video_player.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"
#include "window/allocation_counter.h"
#include "window/window_fixture.h"

namespace test {
namespace {

using engine::GameObject;

TEST_F(WindowTest, SteadyFramesDrawWithoutAllocating) {
  AddCamera({0, 1, -3});
  for (auto shape : {engine::PrimitiveShape::Box, engine::PrimitiveShape::Sphere,
                     engine::PrimitiveShape::Capsule, engine::PrimitiveShape::Cylinder,
                     engine::PrimitiveShape::Plane, engine::PrimitiveShape::Quad}) {
    world.Create("Shape").AddComponent<engine::MeshRenderer>().shape = shape;
  }
  GameObject& screen = world.Create("Screen");
  auto& video = screen.AddComponent<engine::VideoPlayer>();
  video.targetRenderer = &screen.AddComponent<engine::MeshRenderer>();
  video.Play();
  world.Create("Lamp").AddComponent<engine::Light>();
  world.Create("Smoke").AddComponent<engine::ParticleSystem>().Play();
  world.Create("Sign").AddComponent<engine::TextMesh>().text = "EXIT";
  GameObject& canvas = world.Create("Canvas");
  canvas.AddComponent<engine::Canvas>();
  world.Create("Panel", &canvas.transform()).AddComponent<engine::Panel>();
  world.Create("Text", &canvas.transform()).AddComponent<engine::Text>().text = "Find the key";
  world.Create("Button", &canvas.transform()).AddComponent<engine::Button>().label = "Go";
  world.Create("Slider", &canvas.transform()).AddComponent<engine::Slider>();
  world.Create("Toggle", &canvas.transform()).AddComponent<engine::Toggle>().label = "Sound";
  // These full frames come before counting starts, so memory taken on first use or while buffers
  // grow to fit the scene is left out.
  for (int i = 0; i < 3; ++i) Frame();

  // Only the drawing: the engine's own frame is not the front end's to keep lean.
  CountAllocations(true);
  // Frame would also handle events and step the world, so Draw and Present are called directly. A
  // single allocation in any of the five passes fails the test.
  for (int i = 0; i < 5; ++i) {
    frontEnd->Draw();
    frontEnd->Present();
  }
  // Counting stops before the check, so whatever the test framework allocates there is not
  // included. The total has to stay readable after the switch is off.
  CountAllocations(false);
  EXPECT_EQ(Allocations(), 0);
}

}  // namespace
}  // namespace test
