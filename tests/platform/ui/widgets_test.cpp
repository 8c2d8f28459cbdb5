/*
 * Tests buttons, events, sliders, toggles and screen rectangles on a small object tree of canvas,
 * panel and button. Input is simulated by calling Click or the setters, and listeners record what
 * was raised. The shared theme is when a listener may run: only for a usable widget, only on a
 * real change of value, and from a list that stays fixed during one Invoke.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event.h"
#include "platform/ui/panel.h"
#include "platform/ui/slider.h"
#include "platform/ui/toggle.h"
#include "support/world.h"

namespace engine {
namespace {

// Members are initialised in the order they are declared, and each object takes an earlier one as
// its parent, so the order here must be kept.
class Widgets : public ::testing::Test {
 protected:
  test::World world;
  GameObject& canvas = world.Create("Canvas");
  GameObject& panel = world.Create("Panel", &canvas.transform());
  GameObject& buttonObject = world.Create("Button", &panel.transform());
  Button& button = buttonObject.AddComponent<Button>();
  int clicks = 0;

  void SetUp() override {
    canvas.AddComponent<Canvas>();
    button.onClick.AddListener([this] { ++clicks; });
  }
};

TEST_F(Widgets, ClickRunsListenersOnlyWhenInteractableShownAndEnabled) {
  button.Click();
  EXPECT_EQ(clicks, 1);

  // Each obstacle is removed before the next is set up, so every click is blocked by one cause
  // alone: the flag, the inactive parent, then the disabled component.
  button.interactable = false;
  button.Click();
  button.interactable = true;
  panel.SetActive(false);
  button.Click();
  panel.SetActive(true);
  button.SetEnabled(false);
  button.Click();
  EXPECT_EQ(clicks, 1);

  button.SetEnabled(true);
  button.Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(Widgets, RemoveAllThenAddLeavesExactlyOneListener) {
  int replaced = 0;
  for (int i = 0; i < 3; ++i) {
    // This also drops the fixture's own listener, which is why clicks stays at 0.
    button.onClick.RemoveAllListeners();
    button.onClick.AddListener([&] { ++replaced; });
  }
  button.Click();
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(replaced, 1);
  EXPECT_EQ(button.onClick.listenerCount(), 1u);
}

TEST_F(Widgets, ListenersChangingTheListApplyFromTheNextInvoke) {
  Event<int> event;
  std::vector<int> calls;
  event.AddListener([&](int v) {
    calls.push_back(v);
    // The listener removes itself while it runs and goes on using its captures, so Invoke has to
    // keep it alive until it returns.
    event.RemoveAllListeners();
    event.AddListener([&](int w) { calls.push_back(100 + w); });
  });
  event.AddListener([&](int v) { calls.push_back(10 + v); });

  // Invoke(1) records 1, then 11 from the second listener although it has just been removed; the
  // new one has to wait. Invoke(2) reaches only the new one, which records 102.
  event.Invoke(1);
  EXPECT_EQ(calls, (std::vector<int>{1, 11}));
  event.Invoke(2);
  EXPECT_EQ(calls, (std::vector<int>{1, 11, 102}));
}

TEST_F(Widgets, AThrowingListenerIsLoggedAndTheOthersStillRun) {
  button.onClick.RemoveAllListeners();
  // Added first, so the click counted below shows that the listener after it still ran.
  button.onClick.AddListener([] { throw std::runtime_error("listener broke"); });
  button.onClick.AddListener([this] { ++clicks; });
  button.Click();
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(Log::Contains("listener broke"));
}

struct SliderCase {
  const char* name;
  bool wholeNumbers;
  float start;
  float set;
  float expected;
  bool fires;
};

TEST_F(Widgets, SliderClampsRoundsAndFiresOnlyOnChange) {
  // All cases use the range -1 to 4. Setting 9 from 1 gives 4 and fires, while setting 9 from 4
  // also gives 4 but changes nothing. With whole numbers, 2.4 from 2 rounds back to 2 and stays
  // silent.
  const SliderCase cases[] = {
      {"inside the range", false, 1, 2.5f, 2.5f, true},
      {"same value", false, 2.5f, 2.5f, 2.5f, false},
      {"above max clamps", false, 1, 9, 4, true},
      {"above max when at max", false, 4, 9, 4, false},
      {"below min clamps", false, 1, -3, -1, true},
      {"whole numbers round down", true, 0, 2.4f, 2, true},
      {"whole numbers round up", true, 0, 2.6f, 3, true},
      {"rounds to the same whole", true, 2, 2.4f, 2, false},
  };
  for (const SliderCase& c : cases) {
    SCOPED_TRACE(c.name);
    Slider& slider = world.Create("Slider", &canvas.transform()).AddComponent<Slider>();
    slider.minValue = -1;
    slider.maxValue = 4;
    slider.wholeNumbers = c.wholeNumbers;
    // The range and rounding are set first, so the start value is placed under the case's own
    // rules. The listener comes last and sees only the call under test.
    slider.SetValueWithoutNotify(c.start);
    std::vector<float> fired;
    slider.onValueChanged.AddListener([&](float v) { fired.push_back(v); });

    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.value(), c.expected);
    // Listeners receive the value after clamping and rounding, not the one that was asked for.
    EXPECT_EQ(fired, c.fires ? std::vector<float>{c.expected} : std::vector<float>{});
  }
}

TEST_F(Widgets, SliderReadsClampedToANarrowedRange) {
  Slider& slider = buttonObject.AddComponent<Slider>();
  slider.maxValue = 10;
  slider.SetValue(8);
  slider.maxValue = 5;
  // The 8 was valid when it was set; lowering the maximum afterwards makes it read as 5 without
  // another SetValue.
  EXPECT_FLOAT_EQ(slider.value(), 5);

  int fired = 0;
  slider.onValueChanged.AddListener([&](float) { ++fired; });
  slider.SetValue(7);  // still 5 within the range in force
  EXPECT_EQ(fired, 0);
}

TEST_F(Widgets, ToggleFiresOnlyWhenItsStateChanges) {
  Toggle& toggle = buttonObject.AddComponent<Toggle>();
  std::vector<bool> fired;
  toggle.onValueChanged.AddListener([&](bool on) { fired.push_back(on); });

  // The first call fires and the second changes nothing. The silent set makes the following false
  // a repeat, so only the last call fires again, which gives two entries of true.
  toggle.SetIsOn(true);
  toggle.SetIsOn(true);
  toggle.SetIsOnWithoutNotify(false);
  toggle.SetIsOn(false);
  toggle.SetIsOn(true);
  EXPECT_EQ(fired, (std::vector<bool>{true, true}));
  EXPECT_TRUE(toggle.isOn());
}

TEST_F(Widgets, ScreenRectComposesThroughWidgetAncestorsOnly) {
  Panel& outer = panel.AddComponent<Panel>();
  outer.anchorMin = {0.5f, 0.0f};
  outer.anchorMax = {1.0f, 0.5f};
  // A plain object between two widgets does not count.
  GameObject& group = world.Create("Group", &panel.transform());
  Panel& inner = world.Create("Inner", &group.transform()).AddComponent<Panel>();
  inner.anchorMin = {0.0f, 0.5f};
  inner.anchorMax = {0.5f, 1.0f};
  // Only the lower corner is set; the expected result shows the upper one at 1, 1 by default.
  button.anchorMin = {0.5f, 0.5f};

  EXPECT_EQ(outer.ScreenRectNormalised(), (ScreenRect{0.5f, 0.0f, 1.0f, 0.5f}));
  // Anchors are fractions of the parent's rectangle. The outer panel spans 0.5 to 1 across and 0
  // to 0.5 in the other direction, so inner runs from 0.5 + 0 × 0.5 = 0.5 to 0.5 + 0.5 × 0.5 =
  // 0.75, and from 0.5 × 0.5 = 0.25 to 1 × 0.5 = 0.5.
  EXPECT_EQ(inner.ScreenRectNormalised(), (ScreenRect{0.5f, 0.25f, 0.75f, 0.5f}));
  EXPECT_EQ(button.ScreenRectNormalised(), (ScreenRect{0.75f, 0.25f, 1.0f, 0.5f}));
}

}  // namespace
}  // namespace engine
