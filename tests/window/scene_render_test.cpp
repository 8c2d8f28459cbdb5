#include <gtest/gtest.h>

#include "platform/media/light.h"
#include "platform/media/mesh_renderer.h"
#include "window/window_fixture.h"

namespace test {
namespace {

using engine::Color;
using engine::Vector3;

struct Rgb {
  int r, g, b;
};

class SceneRenderTest : public WindowTest {
 protected:
  // Two boxes far apart, each with a point light in front: the left one red
  // and lit, the right one white with its light switched off.
  void SetUp() override {
    WindowTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    AddCamera({0, 0, 0});
    AddBox({-3, 0, 8}, Color::Red());
    AddBox({3, 0, 8}, Color::White());
    AddLight({-3, 1, 6});
    darkRoomLight = &AddLight({3, 1, 6});
    darkRoomLight->SetEnabled(false);
  }

  void AddBox(Vector3 at, Color color) {
    engine::GameObject& go = world.Create("Box");
    go.transform().SetPosition(at);
    go.transform().SetLocalScale({2, 2, 2});
    go.AddComponent<engine::MeshRenderer>().material().color = color;
  }

  engine::Light& AddLight(Vector3 at) {
    engine::GameObject& go = world.Create("Lamp");
    go.transform().SetPosition(at);
    auto& light = go.AddComponent<engine::Light>();
    light.intensity = 2;
    light.range = 3.5f;
    return light;
  }

  // At a share of the window's width and height, from the top left.
  Rgb PixelAt(float x, float y) {
    const engine::FramePixels& p = frontEnd->ReadPixels();
    const int px = static_cast<int>(x * static_cast<float>(p.width));
    const int py = static_cast<int>(y * static_cast<float>(p.height));
    const uint8_t* c = &p.rgba[(static_cast<size_t>(py) * p.width + px) * 4];
    return {c[0], c[1], c[2]};
  }

  engine::Light* darkRoomLight = nullptr;
};

// The boxes' front faces are 7 m away; at 60 degrees and 4:3 their centres
// fall at 22% and 78% of the width.
constexpr float kLeftBox = 0.22f, kRightBox = 0.78f;

TEST_F(SceneRenderTest, LitRedBoxShowsRedAndSwitchedOffRoomStaysDark) {
  // Pixels are read before Present, while the frame is in the back buffer.
  ASSERT_TRUE(frontEnd->Frame(World::kFrameTime));
  const Rgb lit = PixelAt(kLeftBox, 0.5f);
  EXPECT_GT(lit.r, 120);
  EXPECT_LT(lit.g, 30);
  EXPECT_LT(lit.b, 30);
  const Rgb dark = PixelAt(kRightBox, 0.5f);
  EXPECT_LT(dark.r + dark.g + dark.b, 40) << dark.r << "," << dark.g << "," << dark.b;
  const Rgb sky = PixelAt(0.5f, 0.05f);
  EXPECT_EQ(sky.r + sky.g + sky.b, 0);
  frontEnd->Present();

  darkRoomLight->SetEnabled(true);
  ASSERT_TRUE(frontEnd->Frame(World::kFrameTime));
  const Rgb switchedOn = PixelAt(kRightBox, 0.5f);
  EXPECT_GT(switchedOn.r, 120);
  EXPECT_GT(switchedOn.g, 120);
  EXPECT_GT(switchedOn.b, 120);
}

}  // namespace
}  // namespace test
