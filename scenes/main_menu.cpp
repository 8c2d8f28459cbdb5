/*
 * Builds the main menu in code and wires it to its managers. The menu manager is created first
 * because the button listeners capture it, and the settings panel before the main panel because a
 * button there opens it. The four menu panels are then stored in the manager by index, and the
 * social, privacy, rating, ads and promotion parts are hung on the finished main panel. Rects are
 * fractions of the parent with y growing upwards.
 */
#include "scenes/main_menu.h"

#include <string>

#include "gameplay/levels/scene_indices.h"
#include "gameplay/menu/main_menu_manager.h"
#include "gameplay/player/settings_panel_manager.h"
#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/rating_prompts.h"
#include "scenes/settings_panel.h"
#include "scenes/ui_parts.h"
#include "services/ads/ads_related_btn_manager.h"
#include "services/consent/gdpr_options_btn_controller.h"
#include "services/consent/privacy_policy_btn.h"
#include "services/engagement/social_media_btns.h"
#include "services/promotion/button_state_controller.h"
#include "services/promotion/cross_promo_manager.h"
#include "services/promotion/more_g_btn_activator.h"
#include "services/promotion/one_game_promo_widget.h"
#include "services/promotion/panel_more_g_user.h"
#include "services/startup/after_consents_systems_initializers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;
using ui::Rect;

constexpr const char* kTitle = "HOUSE OF CRIES";

// Level buttons three to a row, level 1 top left.
Rect LevelButtonRect(int i) {
  // The remainder picks the column and the index the row: i = 4 (level 5) gives x = 0.37 and y =
  // 0.12, so its rect ends at 0.63 and 0.39. Indices 0 to 5 get separate cells, but i = 6 would
  // land on the cell of i = 3, so a seventh level needs another layout.
  const float x = 0.08f + static_cast<float>(i % 3) * 0.29f;
  const float y = i < 3 ? 0.45f : 0.12f;
  return {{x, y}, {x + 0.26f, y + 0.27f}};
}

// Takes a menu method without parameters; the level buttons, whose handler needs a number, add
// their own listener instead. The lambda keeps a Ref and its own copy of the member pointer,
// because the parameters are gone by the time of a click.
void Bind(engine::Button& button, MainMenuManager& menu, void (MainMenuManager::*handler)()) {
  button.onClick.AddListener(
      [menu = Ref<MainMenuManager>(&menu), handler] { ((*menu).*handler)(); });
}

GameObject& BuildMainPanel(Transform& canvas, MainMenuManager& menu, GameObject& settings) {
  GameObject& panel = ui::MakePanel(canvas, "Main Panel", ui::kFull);
  Transform& at = panel.transform();
  ui::MakeText(at, "Title", {{0.1f, 0.68f}, {0.9f, 0.9f}}, kTitle, 64).color = ui::palette::kTitle;
  Bind(ui::MakeButton(at, "Play Button", {{0.36f, 0.44f}, {0.64f, 0.58f}}, "Play"), menu,
       &MainMenuManager::OnPlayBtnClicked);
  auto& settingsButton =
      ui::MakeButton(at, "Settings Button", {{0.36f, 0.26f}, {0.64f, 0.40f}}, "Settings");
  Bind(settingsButton, menu, &MainMenuManager::OnSettingsBtnClicked);
  // A second listener on the same button: the first tells the manager, this one shows the panel,
  // which is on another canvas and not among menuPanels.
  settingsButton.onClick.AddListener(
      [shown = Ref<GameObject>(&settings)] { shown->SetActive(true); });
  // BuildAdsRelatedButton finds this button by name, so the two strings must change together.
  Bind(ui::MakeButton(at, "Debug Rewarded Ad Button", {{0.76f, 0.03f}, {0.98f, 0.11f}},
                      "Debug: rewarded ad", ui::palette::kQuietButton),
       menu, &MainMenuManager::DebugRewardedAdBtnClick);
  return panel;
}

GameObject& BuildLevelSelection(Transform& canvas, MainMenuManager& menu) {
  GameObject& panel = ui::MakePanel(canvas, "Level Selection Panel", ui::kFull);
  Transform& at = panel.transform();
  ui::MakeText(at, "Level Selection Title", {{0.1f, 0.80f}, {0.9f, 0.95f}}, "Choose a level", 44);
  for (int i = 0; i < kLevelCount; ++i) {
    // The index starts at 0 but names and the click handler count levels from 1: i = 0 makes
    // "Level 1 Button" and passes 1. The listener captures this number by value, so each button
    // keeps its own.
    const int level = i + 1;
    const std::string name = "Level " + std::to_string(level);
    auto& button = ui::MakeButton(at, name + " Button", LevelButtonRect(i), name);
    // The lock mark must stay the button's first child.
    ui::MakeText(button.transform(), "Lock", {{0.0f, 0.04f}, {1.0f, 0.30f}}, "LOCKED", 20).color = {
        1.0f, 0.75f, 0.3f, 1};
    button.onClick.AddListener(
        [menu = Ref<MainMenuManager>(&menu), level] { menu->OnSceneLoadBtnClicked(level); });
    // Appended in loop order, so entry i belongs to level i + 1.
    menu.scenesButtons.emplace_back(&button);
  }
  return panel;
}

// Serves both the loading and the start-up panel, which differ only in object name and caption.
GameObject& BuildCaptionPanel(Transform& canvas, const char* name, const char* caption) {
  GameObject& panel = ui::MakePanel(canvas, name, ui::kFull);
  ui::MakeText(panel.transform(), "Title", {{0.1f, 0.55f}, {0.9f, 0.8f}}, kTitle, 64).color =
      ui::palette::kTitle;
  ui::MakeText(panel.transform(), "Caption", {{0.1f, 0.3f}, {0.9f, 0.45f}}, caption, 32);
  return panel;
}

// --- Social link buttons (the menu's SocialMediaBtns) ---

struct SocialButton {
  const char* name;
  const char* label;
  ButtonProfile profile;
  engine::Color color;
};

constexpr SocialButton kSocialButtons[] = {
    {"YouTube Button", "YouTube", ButtonProfile::YOUTUBE, {0.75f, 0.1f, 0.1f, 1}},
    {"Discord Button", "Discord", ButtonProfile::DISCORD, {0.35f, 0.4f, 0.85f, 1}},
    {"Twitter Button", "Twitter", ButtonProfile::TWITTER, {0.2f, 0.6f, 0.9f, 1}},
};

// Bottom left of the main panel; hidden until the social manager knows its state.
void BuildSocialMediaBtns(Transform& mainPanel) {
  Transform& at =
      ui::MakePanel(mainPanel, "Social Media Btns", {{0.02f, 0.03f}, {0.40f, 0.11f}}).transform();
  // Left edges fall at 0, 0.345 and 0.69, and each button is 0.31 wide, so the third ends at 1. A
  // fourth table row would start at 1.035, outside the strip, unless width and step shrink.
  float x = 0;
  for (const SocialButton& b : kSocialButtons) {
    ui::MakeImageButton(at, b.name, {{x, 0}, {x + 0.31f, 1}}, b.color, b.label)
        .gameObject()
        .AddComponent<SocialMediaBtns>()
        ._buttonProfile = b.profile;
    x += 0.345f;
  }
}

// --- end of the social link buttons ---

// --- Promotion: more-games button and panel, other-chapter links, single-game promotion ---

constexpr engine::Color kPromoColor{0.15f, 0.35f, 0.2f, 1};
// The spots start at 0.06, 0.285, 0.51 and 0.735, and the last ends at 0.935; a fifth would run
// from 0.96 to 1.16, past the panel's edge.
constexpr int kMoreGamesSpots = 4;

// Over the menu's panels; shown by the more-games button. Closing it offers
// the cross-promotion pop-up, which keeps to its own frequency rule.
GameObject& BuildMoreGamesPanel(Transform& canvas) {
  GameObject& panel = ui::MakePanel(canvas, "More Games Panel", ui::kFull, ui::palette::kWindow);
  panel.SetActive(false);
  Transform& at = panel.transform();
  ui::MakeText(at, "More Games Title", {{0.1f, 0.82f}, {0.9f, 0.95f}}, "More games", 44);
  auto& user = panel.AddComponent<PanelMoreGUser>();
  for (int i = 0; i < kMoreGamesSpots; ++i) {
    const float x = 0.06f + static_cast<float>(i) * 0.225f;
    const std::string name = "More Games Spot " + std::to_string(i + 1);
    user._moreGamesSpots.emplace_back(&ui::MakeImageButton(at, name.c_str(),
                                                           {{x, 0.3f}, {x + 0.2f, 0.75f}},
                                                           engine::Color::White())
                                           .gameObject());
  }
  ui::MakeButton(at, "More Games Close Button", {{0.38f, 0.06f}, {0.62f, 0.18f}}, "Close")
      .onClick.AddListener([shown = Ref<GameObject>(&panel)] {
        // The panel is hidden before the pop-up is requested, so the two do not compete for the
        // screen. The instance is tested first, so closing still works when there is no
        // cross-promotion manager.
        shown->SetActive(false);
        if (CrossPromoManager::instance) CrossPromoManager::instance->ShowCrossPromoPopUp(false);
      });
  return panel;
}

// The button is made without a caption and the label added separately, because the activator needs
// a pointer to the text as well as to the panel.
void BuildMoreGamesButton(Transform& mainPanel, GameObject& moreGamesPanel) {
  auto& button = ui::MakeImageButton(mainPanel, "More Games Button",
                                     {{0.04f, 0.47f}, {0.30f, 0.58f}}, kPromoColor);
  auto& activator = button.gameObject().AddComponent<MoreGBtnActivator>();
  activator._moreGamesPanel = &moreGamesPanel;
  activator._textChildren =
      &ui::MakeText(button.transform(), "More Games Label", ui::kFull, "More games", 28);
}

struct ChapterLink {
  const char* name;
  const char* label;
  void (ButtonStateController::*open)();
};

constexpr ChapterLink kChapterLinks[] = {
    {"Chapter One Button", "Chapter 1", &ButtonStateController::OnOpenGRMChapterOneClick},
    {"Chapter Two Button", "Chapter 2", &ButtonStateController::OnOpenGRMChapterTwoClick},
    {"Chapter Three Button", "Chapter 3", &ButtonStateController::OnOpenGRMChapterThreeClick},
};

// Right of the play buttons; shown while the more-games switch is on.
void BuildOtherChapterLinks(Transform& mainPanel) {
  GameObject& group = ui::MakePanel(mainPanel, "Other Chapters", {{0.70f, 0.26f}, {0.96f, 0.58f}});
  auto& controller = group.AddComponent<ButtonStateController>();
  // Bottom edges step down through 0.68, 0.34 and 0; with buttons 0.3 tall, three links fill the
  // group and a fourth would fall below it.
  float y = 0.68f;
  for (const ChapterLink& link : kChapterLinks) {
    auto& button =
        ui::MakeImageButton(group.transform(), link.name, {{0, y}, {1, y + 0.3f}}, kPromoColor);
    auto& text = ui::MakeText(button.transform(), std::string(link.name) + " Label", ui::kFull,
                              link.label, 26);
    // Copies the member pointer out of the table row, so one loop can wire three different
    // methods. The click does nothing once the controller is gone.
    button.onClick.AddListener(
        [controller = Ref<ButtonStateController>(&controller), open = link.open] {
          if (controller) ((*controller).*open)();
        });
    // The three lists grow together, so index i means the same link in each of them; add to all
    // three or to none.
    controller._imagesList.emplace_back(button.gameObject().GetComponent<engine::Image>());
    controller._buttonsList.emplace_back(&button);
    controller._textsList.emplace_back(&text);
    y -= 0.34f;
  }
}

// Below the more-games button; its content stays hidden until the icon is stored.
void BuildOneGamePromo(Transform& mainPanel) {
  GameObject& holder = ui::MakePanel(mainPanel, "One Game Promo", {{0.04f, 0.14f}, {0.30f, 0.44f}});
  GameObject& content =
      ui::MakePanel(holder.transform(), "One Game Promo Content", ui::kFull, ui::palette::kWindow);
  Transform& at = content.transform();
  // The widget sits on the holder, not on the content it controls, so hiding the content leaves
  // the widget's own object active and able to show it later.
  auto& widget = holder.AddComponent<OneGamePromoWidget>();
  widget._contentObj = &content;
  GameObject& icon = GameObject::Create("One Game Promo Icon", &at);
  widget._chapTwoPromoImg = &icon.AddComponent<engine::Image>();
  widget._chapTwoPromoImg->anchorMin = {0.05f, 0.35f};
  widget._chapTwoPromoImg->anchorMax = {0.45f, 0.95f};
  widget._tilteText =
      &ui::MakeText(at, "One Game Promo Title", {{0.5f, 0.4f}, {0.98f, 0.95f}}, "", 22);
  auto& cta = ui::MakeImageButton(at, "One Game Promo CTA Button", {{0.1f, 0.05f}, {0.9f, 0.3f}},
                                  kPromoColor, "Get it");
  widget._realCTAButton = &cta;
  widget._CTAImage = cta.gameObject().GetComponent<engine::Image>();
  widget._androidCTASprite = {"cta_android_store", nullptr};
  widget._iOSCTASprite = {"cta_ios_store", nullptr};
  widget._showForALimitedTime = false;
}

void BuildPromotion(Transform& canvas, Transform& mainPanel) {
  // The argument is built first, so the button receives a finished panel. That panel goes on the
  // canvas, not under the main panel, and is created after the four menu panels.
  BuildMoreGamesButton(mainPanel, BuildMoreGamesPanel(canvas));
  BuildOtherChapterLinks(mainPanel);
  BuildOneGamePromo(mainPanel);
}

// --- end of the promotion ---

// --- Privacy: the privacy-policy button and the privacy-options button ---

// Top left of the main panel; the options button shows only in the consent region.
void BuildPrivacyButtons(Transform& mainPanel) {
  auto& policy = ui::MakeButton(mainPanel, "Privacy Policy Button", {{0.02f, 0.89f}, {0.2f, 0.97f}},
                                "Privacy policy", ui::palette::kQuietButton);
  auto& policyBtn = policy.gameObject().AddComponent<PrivacyPolicyBtn>();
  policyBtn._ppBtn = &policy;

  auto& options =
      ui::MakeButton(mainPanel, "Privacy Options Button", {{0.22f, 0.89f}, {0.40f, 0.97f}},
                     "Privacy options", ui::palette::kQuietButton);
  // The controller gets an object of its own beside the button, so hiding the button does not
  // switch off the component that has to show it.
  auto& controller =
      GameObject::Create("Privacy Options", &mainPanel).AddComponent<GDPROptionsBtnController>();
  controller._privacyOptionsBtnObj = &options.gameObject();
  controller._privacyOptionsBtn = &options;
}

// --- end of the privacy buttons ---

// --- Ads-related button ---

// The debug rewarded-ad button stays visible but cannot be pressed while no
// rewarded video is ready.
void BuildAdsRelatedButton(Transform& mainPanel) {
  // Needs the finished main panel: the result of Find is dereferenced at once, so the button must
  // already exist there.
  auto& manager =
      mainPanel.Find("Debug Rewarded Ad Button")->gameObject().AddComponent<AdsRelatedBtnManager>();
  manager._activateOnAdsInitialized = false;
  manager._activateOnRewardAdAvailable = true;
  manager._disableOnUnavailability = false;
}

// --- end of the ads-related button ---

}  // namespace

void BuildMainMenuScene(engine::Scene& scene) {
  auto& menu = scene.CreateGameObject("Main Menu Manager").AddComponent<MainMenuManager>();
  scene.CreateGameObject("After Consents Systems Initializers")
      .AddComponent<AfterConsentsSystemsInitializers>();

  GameObject& canvas = ui::MakeCanvas(scene, "Main Menu Canvas");
  Transform& at = canvas.transform();
  ui::MakePanel(at, "Backdrop", ui::kFull, ui::palette::kBackdrop);
  // Above the menu's panels.
  GameObject& settings =
      BuildSettingsPanel(ui::MakeCanvas(scene, "Settings Canvas", 1).transform()).gameObject();

  // In the order of MainMenuManager::PanelIndex.
  menu.menuPanels = {
      &BuildMainPanel(at, menu, settings),
      &BuildLevelSelection(at, menu),
      &BuildCaptionPanel(at, "Loading Panel", "Loading..."),
      &BuildCaptionPanel(at, "Start-up Panel", "Starting..."),
  };
  // The lookups from here on need the list filled above. C++ evaluates a braced list from left to
  // right, so the panels are also created on the canvas in index order.
  BuildSocialMediaBtns(menu.menuPanels[MainMenuManager::kMainPanel]->transform());
  BuildPrivacyButtons(menu.menuPanels[MainMenuManager::kMainPanel]->transform());
  // --- Rate-us button ---
  BuildRateUsButton(menu.menuPanels[MainMenuManager::kMainPanel]->transform());
  // --- Ads-related button ---
  BuildAdsRelatedButton(menu.menuPanels[MainMenuManager::kMainPanel]->transform());
  // --- Promotion ---
  BuildPromotion(at, menu.menuPanels[MainMenuManager::kMainPanel]->transform());
}

}  // namespace game
