#include <gtest/gtest.h>

#include <string>

#include "gameplay/player/settings_panel_manager.h"
#include "gameplay/support/player_rig.h"
#include "platform/storage/number_format.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace {

using engine::PlayerPrefs;

// The panel as the scene has it: active, with its sliders and texts.
game::SettingsPanelManager& BuildPanel(test::World& world) {
  auto& object = world.Create("Settings Panel");
  object.SetActive(false);
  auto& panel = object.AddComponent<game::SettingsPanelManager>();
  auto slider = [&](const char* name, float min, float max) {
    auto& s = world.Create(name, &object.transform()).AddComponent<engine::Slider>();
    s.minValue = min;
    s.maxValue = max;
    return &s;
  };
  auto text = [&](const char* name) {
    return &world.Create(name, &object.transform()).AddComponent<engine::Text>();
  };
  panel.charSpeedSlider = slider("Speed", 0.5f, 3.0f);
  panel.rotSensitivitySlider = slider("Sensitivity", 50.0f, 300.0f);
  panel.charSpeedTextSpot = text("Speed Value");
  panel.rotSensitivityTxtSpot = text("Sensitivity Value");
  object.SetActive(true);
  return panel;
}

class SettingsTest : public testing::Test {
 protected:
  ~SettingsTest() override { engine::NumberFormat::SetDecimalSeparator('.'); }
  game::SettingsPanelManager& CreatePanel() { return BuildPanel(world); }

  test::World world;
};

TEST_F(SettingsTest, WithoutAPanelThePlayerKeepsItsOwnValues) {
  test::PlayerRig rig(world);
  world.Step();

  EXPECT_EQ(rig.player->moveSpeed, 1.8f);
  EXPECT_EQ(rig.player->rotationSensitivity, 175.0f);
  EXPECT_FALSE(PlayerPrefs::HasKey("Char_speedo"));
}

TEST_F(SettingsTest, APanelStoresItsDefaultsForThePlayer) {
  game::SettingsPanelManager& panel = CreatePanel();
  test::PlayerRig rig(world);
  world.Step();

  EXPECT_EQ(PlayerPrefs::GetString("Char_speedo"), "1.30");
  EXPECT_EQ(PlayerPrefs::GetString("Char_Rot_Sens"), "175");
  EXPECT_EQ(panel.charSpeedTextSpot->text, "1.30");
  EXPECT_EQ(panel.rotSensitivityTxtSpot->text, "175");
  EXPECT_FLOAT_EQ(rig.player->moveSpeed, 1.3f);
  EXPECT_EQ(rig.player->rotationSensitivity, 175.0f);
  EXPECT_FALSE(panel.gameObject().activeSelf()) << "hidden on its first frame";
}

TEST_F(SettingsTest, APanelKeepsWhatIsStored) {
  PlayerPrefs::SetString("Char_speedo", "2.40");
  PlayerPrefs::SetString("Char_Rot_Sens", "90");
  game::SettingsPanelManager& panel = CreatePanel();

  EXPECT_FLOAT_EQ(panel.charSpeedSlider->value(), 2.4f);
  EXPECT_EQ(panel.rotSensitivitySlider->value(), 90.0f);
  EXPECT_EQ(PlayerPrefs::GetString("Char_speedo"), "2.40");
}

TEST(SettingsRounding, SliderValuesAreStoredAndUsedRoundedInTheDeviceFormat) {
  struct Case {
    char separator;
    const char* speedText;
  };
  for (const Case& c : {Case{'.', "1.23"}, Case{',', "1,23"}}) {
    SCOPED_TRACE(c.separator);
    test::World world;
    engine::NumberFormat::SetDecimalSeparator(c.separator);
    game::SettingsPanelManager& panel = BuildPanel(world);
    test::PlayerRig rig(world);
    world.Step();

    panel.charSpeedSlider->SetValue(1.234f);
    panel.rotSensitivitySlider->SetValue(175.6f);

    EXPECT_EQ(PlayerPrefs::GetString("Char_speedo"), c.speedText);
    EXPECT_EQ(panel.charSpeedTextSpot->text, c.speedText);
    EXPECT_EQ(PlayerPrefs::GetString("Char_Rot_Sens"), "176");
    EXPECT_EQ(panel.rotSensitivityTxtSpot->text, "176");
    EXPECT_FLOAT_EQ(rig.player->moveSpeed, 1.23f);
    EXPECT_FLOAT_EQ(rig.player->savedMoveSpeed, 1.23f);
    EXPECT_EQ(rig.player->rotationSensitivity, 176.0f);
  }
  engine::NumberFormat::SetDecimalSeparator('.');
}

TEST_F(SettingsTest, TextInAnotherFormatFallsBackToThePlayersValue) {
  engine::NumberFormat::SetDecimalSeparator(',');
  PlayerPrefs::SetString("Char_speedo", "2.5");
  test::PlayerRig rig(world);
  world.Step();

  EXPECT_EQ(rig.player->moveSpeed, 1.8f);
}

}  // namespace
