/*
 * Creates the consent scene's objects in code: most helpers put a manager component on a new
 * object and then fill in its public fields. BuildConsentScene is the only entry point and calls
 * the helpers in a fixed order. Two helpers also build UI, each on a canvas parented to the
 * manager that uses it. The privacy pop-up comes in two styles, and both panel builders write
 * their widgets into the one ConsentsManager that AddConsentFlow passes by reference. No click
 * handlers are attached here; the manager only receives pointers to the buttons.
 */
#include "scenes/consent.h"

#include <string>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/rating_prompts.h"
#include "scenes/ui_parts.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/ads/mediation_ads_manager.h"
#include "services/ads/mediation_state_manager.h"
#include "services/consent/consent_manager_ios_att.h"
#include "services/consent/consents_manager.h"
#include "services/engagement/game_services_manager.h"
#include "services/engagement/servers_synchronization_manager.h"
#include "services/engagement/social_media_manager.h"
#include "services/promotion/cross_promo_manager.h"
#include "services/promotion/more_g_manager.h"
#include "services/promotion/one_game_promo_manager.h"
#include "services/startup/events_system_manager.h"

namespace game {
namespace {

// --- Engagement managers: connection monitor, social links, game services ---

// Above every scene's own canvases; a child of the monitor, so it persists with it.
constexpr int kServersMsgSortingOrder = 500;

void AddEngagementManagers(engine::Scene& scene) {
  engine::GameObject& monitor = scene.CreateGameObject("ServersSynchronizationManager");
  auto& manager = monitor.AddComponent<ServersSynchronizationManager>();
  engine::GameObject& canvas =
      engine::GameObject::Create("Servers Msg Canvas", &monitor.transform());
  // 500 is above the 400 of the privacy pop-up, so the connection message also covers that pop-up
  // when both are shown.
  canvas.AddComponent<engine::Canvas>().sortingOrder = kServersMsgSortingOrder;
  engine::Transform& panel =
      ui::MakePanel(canvas.transform(), "Servers Msg Panel", ui::kFull, ui::palette::kBackdrop)
          .transform();
  // Rects are two corners given as fractions of the parent, with y growing upwards. The title
  // takes 55 to 72 percent of the height, and the message below it takes 35 to 50 percent.
  ui::MakeText(panel, "Servers Msg Title", {{0.1f, 0.55f}, {0.9f, 0.72f}}, "No internet connection",
               52)
      .color = ui::palette::kTitle;
  ui::MakeText(panel, "Servers Msg Text", {{0.1f, 0.35f}, {0.9f, 0.5f}},
               "Please turn on your internet connection to continue playing.", 30);
  // Only the canvas is handed over, because both texts are fixed here. The component already
  // exists at this point, so nothing that runs during its construction can rely on this field.
  manager._serversMsgUICanvasObj = &canvas;

  scene.CreateGameObject("SocialMediaManager").AddComponent<SocialMediaManager>();
  scene.CreateGameObject("GameServicesManager").AddComponent<GameServicesManager>();
}

// --- end of the engagement managers ---

// --- Mediation ads: the ads manager and the ad state manager that starts it ---

void AddMediationAdsManagers(engine::Scene& scene) {
  auto& ads = scene.CreateGameObject("MediationAdsManager").AddComponent<MediationAdsManager>();
  ads._showMediationBanner = true;
  ads._debugMediationIntegration = false;
  auto& state =
      scene.CreateGameObject("MediationStateManager").AddComponent<MediationStateManager>();
  state._activateAdsDirectly = false;
  state._defaultBannerState = true;
  // Agrees with the banner switch set on the ads manager above: the banner is on, and mediation is
  // its default provider.
  state._defaultBannerAdProvider = BannerAdProvider::Mediation;
  state._defaultMediationCustomOffset = {0, 0};
  state._defaultAdbomBannerPos = 0;
}

// --- end of the mediation ads ---

// --- Promotion managers: more games, single-game promotion, cross-promotion ---

// Every switch is off until the remote data says otherwise.
void AddPromotionManagers(engine::Scene& scene) {
  scene.CreateGameObject("MoreGManager").AddComponent<MoreGManager>()._isCrossPromotionON = false;
  // No field is set here, so this manager keeps the defaults of its own class.
  scene.CreateGameObject("OneGamePromoManager").AddComponent<OneGamePromoManager>();
  scene.CreateGameObject("CrossPromoManager")
      .AddComponent<CrossPromoManager>()
      ._crossPromoSystemIsON = false;
}

// --- end of the promotion managers ---

// --- Consent flow: the first ad system, the tracking step and the privacy pop-up ---

// Above the menus; a child of the consents manager, so it persists with it.
constexpr int kGdprPopUpSortingOrder = 400;
// These four colours are not applied to any widget here. AddConsentFlow copies them into the
// consents manager, which also receives the images and texts of the buttons.
constexpr engine::Color kPopUpYellow{0.96f, 0.78f, 0.18f, 1};
constexpr engine::Color kPopUpGreen{0.22f, 0.68f, 0.30f, 1};
constexpr engine::Color kPopUpBlue{0.16f, 0.42f, 0.85f, 1};
constexpr engine::Color kPopUpGrey{0.55f, 0.55f, 0.58f, 1};

// The parts of one pop-up button, as plain pointers that own nothing. MakePopUpButton sets all
// three, and the caller stores those it needs.
struct PopUpButton {
  engine::Button* button;
  engine::Image* image;
  engine::Text* text;
};

// A button drawn by its image, with its label on top.
PopUpButton MakePopUpButton(engine::Transform& parent, const std::string& name, ui::Rect rect,
                            std::string label) {
  // The button itself gets an empty label and a clear colour, so that only the two children made
  // below are seen. The image is made before the text, which keeps the label on top.
  engine::Button& button = ui::MakeButton(parent, name, rect, "", engine::Color::Clear());
  auto& image = engine::GameObject::Create(name + " Image", &button.transform())
                    .AddComponent<engine::Image>();
  engine::Text& text =
      ui::MakeText(button.transform(), name + " Text", ui::kFull, std::move(label), 30);
  // These are addresses of components held by their game objects, not of locals, so they remain
  // usable after the return.
  return {&button, &image, &text};
}

// Builds the first pop-up style and stores each widget that the manager needs as soon as it is
// made. Texts created with an empty string show nothing until they are filled through the stored
// pointers.
void AddNormalStylePanel(engine::Transform& canvas, ConsentsManager& consents) {
  engine::GameObject& panel = ui::MakePanel(canvas, "Normal Style Pop Up Panel",
                                            {{0.15f, 0.1f}, {0.85f, 0.9f}}, ui::palette::kWindow);
  // Child rects are fractions of this panel, not of the canvas. The panel covers 0.15 to 0.85 of
  // the canvas width, so a button from 0.3 to 0.7 ends up at 0.36 to 0.64 of the canvas.
  engine::Transform& at = panel.transform();
  consents._normalStylePopUpPanelObj = &panel;
  consents._appNameText =
      &ui::MakeText(at, "App Name Text", {{0.05f, 0.85f}, {0.95f, 0.97f}}, "", 40);
  consents._detailsOneText = &ui::MakeText(at, "Details One Text", {{0.2f, 0.55f}, {0.95f, 0.82f}},
                                           "", 22, engine::TextAlign::Left);
  // A small box to the left of the first details text, which starts at 0.2. Its label is empty
  // because the mark is a separate object, and so the label pointer is not stored.
  PopUpButton accept = MakePopUpButton(at, "I Accept Button", {{0.05f, 0.62f}, {0.15f, 0.75f}}, "");
  consents._IacceptBtn = accept.button;
  consents._IacceptBtnImage = accept.image;
  // The field takes the game object rather than the text, so the mark can be switched on and off
  // without touching the button or its image.
  consents._IacceptCheckmarkObj =
      &ui::MakeText(accept.button->transform(), "I Accept Checkmark", ui::kFull, "X", 40)
           .gameObject();
  consents._detailsTwoText = &ui::MakeText(at, "Details Two Text", {{0.05f, 0.3f}, {0.95f, 0.52f}},
                                           "", 20, engine::TextAlign::Left);
  consents._privacyPolicyBtn =
      &ui::MakeButton(at, "Privacy Policy Button", {{0.3f, 0.2f}, {0.7f, 0.28f}}, "Privacy Policy",
                      ui::palette::kQuietButton);
  PopUpButton play =
      MakePopUpButton(at, "Play Now Button", {{0.3f, 0.04f}, {0.7f, 0.16f}}, "Play Now");
  consents._playNowBtn = play.button;
  consents._playNowBtnImage = play.image;
  consents._playNowText = play.text;
}

// Builds the second style in the same rect as the normal style panel, so the two cover each other
// exactly if both are active.
void AddBomStylePanel(engine::Transform& canvas, ConsentsManager& consents) {
  engine::GameObject& panel = ui::MakePanel(canvas, "Bom Style Pop Up Panel",
                                            {{0.15f, 0.1f}, {0.85f, 0.9f}}, engine::Color::White());
  engine::Transform& at = panel.transform();
  consents._bomStylePanelObj = &panel;
  engine::Text& title =
      ui::MakeText(at, "Bom Style Title Text", {{0.05f, 0.75f}, {0.95f, 0.95f}}, "", 30);
  // The panel is white, so its title and purposes texts are set to black explicitly.
  title.color = engine::Color::Black();
  consents._bomStyleTitleText = &title;
  engine::Text& purposes = ui::MakeText(
      at, "Bom Style Purposes Text", {{0.05f, 0.45f}, {0.95f, 0.72f}},
      "Personalised advertising and content, advertising and content measurement, audience "
      "research and services development",
      22);
  purposes.color = engine::Color::Black();
  for (int i = 0; i < 2; ++i) {
    // Gives x = 0.1 for the first button and 0.55 for the second. With a width of 0.35 they span
    // 0.1 to 0.45 and 0.55 to 0.9, which leaves a gap of 0.1.
    const float x = 0.1f + 0.45f * static_cast<float>(i);
    // Array order is left to right: index 0 is "Privacy Policy" and index 1 is "Learn more", while
    // the object names count from 1.
    consents._bomStylePpBtnsArray.emplace_back(
        &ui::MakeButton(at, "Bom Style Privacy Policy Button " + std::to_string(i + 1),
                        {{x, 0.36f}, {x + 0.35f, 0.43f}}, i == 0 ? "Privacy Policy" : "Learn more",
                        ui::palette::kQuietButton));
  }
  PopUpButton consent =
      MakePopUpButton(at, "Bom Style Consent Button", {{0.2f, 0.2f}, {0.8f, 0.32f}}, "Consent");
  consents._bomStyleConsentBtn = consent.button;
  consents._bomStyleConsentBtnImage = consent.image;
  consents._bomStyleConsentText = consent.text;
  PopUpButton play =
      MakePopUpButton(at, "Bom Style Play Now Button", {{0.2f, 0.04f}, {0.8f, 0.16f}}, "Play Now");
  consents._bomStylePlayNowBtn = play.button;
  consents._bomStylePlayNowBtnImage = play.image;
  consents._bomStylePlayNowText = play.text;
}

// The ad system and the tracking step are created first, because the consents manager needs their
// addresses.
void AddConsentFlow(engine::Scene& scene) {
  auto& adbom = scene.CreateGameObject("AdbomAdsManager").AddComponent<AdbomAdsManager>();
  auto& att = scene.CreateGameObject("ConsentManagerIosATT").AddComponent<ConsentManagerIosATT>();
  engine::GameObject& manager = scene.CreateGameObject("ConsentsManager");
  auto& consents = manager.AddComponent<ConsentsManager>();
  consents._iOSAttConsentManager = &att;
  consents._adbomAdsManager = &adbom;
  consents._btnYellowColor = kPopUpYellow;
  consents._btnAcceptedGreenColor = kPopUpGreen;
  consents._blueBtnColor = kPopUpBlue;
  consents._greyTextColor = kPopUpGrey;

  engine::GameObject& canvas =
      engine::GameObject::Create("Custom Gdpr Pop Up Canvas", &manager.transform());
  canvas.AddComponent<engine::Canvas>().sortingOrder = kGdprPopUpSortingOrder;
  // Made before the two panels so that it lies behind them. No pointer is kept, since it shows and
  // hides with the canvas.
  ui::MakePanel(canvas.transform(), "Custom Gdpr Pop Up Backdrop", ui::kFull,
                ui::palette::kBackdrop);
  consents._customGdprPopUpCanvasObj = &canvas;
  AddNormalStylePanel(canvas.transform(), consents);
  AddBomStylePanel(canvas.transform(), consents);
}

// --- end of the consent flow ---

}  // namespace

// The consent flow is added last, so the managers built by the earlier helpers are already in the
// scene when the consents manager is created.
void BuildConsentScene(engine::Scene& scene) {
  scene.CreateGameObject("EventsSystemManager").AddComponent<EventsSystemManager>();
  AddEngagementManagers(scene);
  AddMediationAdsManagers(scene);
  AddPromotionManagers(scene);
  // --- Rating prompts: the rating manager with its form and begging panels ---
  BuildRatingPrompts(scene);
  AddConsentFlow(scene);
}

}  // namespace game
