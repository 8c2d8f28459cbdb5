/*
 * Builds the rating prompts in code, down to the star pictures, which are drawn pixel by pixel.
 * BuildRatingPrompts puts a canvas and the manager on one root, gives the manager its sprites,
 * then adds the star form and two begging panels, storing each prompt in a manager field. Button
 * presses go back to the manager through OnClick. BuildRateUsButton is separate and needs only a
 * parent to sit on.
 */
#include "scenes/rating_prompts.h"

#include <array>
#include <cmath>
#include <memory>
#include <string>

#include "platform/engine/game_object.h"
#include "platform/media/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "scenes/ui_parts.h"
#include "services/engagement/new_rating_manager.h"
#include "services/engagement/rate_us_btn_manager.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Transform;

constexpr int kStars = 5;
// Well over the settings canvas of the main menu, which sorts at 1.
constexpr int kPromptsAboveTheGame = 50;
constexpr int kStarPixels = 48;
constexpr engine::Color kStarFilled{1.0f, 0.78f, 0.15f, 1};
constexpr engine::Color kStarEmpty{0.35f, 0.35f, 0.38f, 1};

// A five-pointed star, even-odd filled.
bool InStar(float x, float y) {
  constexpr float kPi = 3.14159265f;
  std::array<engine::Vector2, 10> corners;
  for (int i = 0; i < 10; ++i) {
    // Ten corners, 36 degrees apart, alternate between tip radius 0.48 and notch radius 0.2. The
    // sine is subtracted because y grows downwards here, so corner 0 is the top tip at (0.5,
    // 0.02).
    const float angle = kPi / 2 + static_cast<float>(i) * kPi / 5;
    const float radius = i % 2 == 0 ? 0.48f : 0.2f;
    corners[i] = {0.5f + radius * std::cos(angle), 0.5f - radius * std::sin(angle)};
  }
  bool inside = false;
  for (size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
    const auto& a = corners[i];
    const auto& b = corners[j];
    // Counts the edges crossed by a ray going right from the point; an odd count means inside. The
    // first test also skips horizontal edges, so the division never sees a zero height, and it
    // counts a corner shared by two edges consistently.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

engine::Sprite StarSprite(const char* name, engine::Color color) {
  auto texture = std::make_shared<engine::Texture>();
  texture->width = texture->height = kStarPixels;
  texture->rgba.reserve(kStarPixels * kStarPixels * 4);
  for (int y = 0; y < kStarPixels; ++y) {
    for (int x = 0; x < kStarPixels; ++x) {
      // Samples at the pixel's centre: column 0 is tested at 0.5 / 48, about 0.0104, which keeps
      // the star symmetrical in the square.
      const bool on = InStar((static_cast<float>(x) + 0.5f) / kStarPixels,
                             (static_cast<float>(y) + 0.5f) / kStarPixels);
      // The colour is written outside the star too and only alpha separates the two, so smoothed
      // edges do not pick up a foreign hue. The cast truncates: 0.78 becomes 198.
      for (float channel : {color.r, color.g, color.b}) {
        texture->rgba.push_back(static_cast<uint8_t>(channel * 255));
      }
      texture->rgba.push_back(on ? 255 : 0);
    }
  }
  return {name, std::move(texture)};
}

template <class Handler>
void OnClick(engine::Button& button, NewRatingManager& manager, Handler handler) {
  // The handler is copied into the listener, and a press does nothing once the manager is gone.
  button.onClick.AddListener([manager = Ref<NewRatingManager>(&manager), handler] {
    if (manager) handler(*manager);
  });
}

// A window on a dimmed screen, hidden until the manager shows it.
Transform& PromptWindow(Transform& canvas, const char* name, Ref<GameObject>& field) {
  GameObject& prompt = ui::MakePanel(canvas, name, ui::kFull, {0, 0, 0, 0.6f});
  // The field gets the dimmed outer panel while the caller gets the inner window, so toggling the
  // field switches the dimming and the window together.
  field = &prompt;
  return ui::MakePanel(prompt.transform(), "Window", {{0.2f, 0.22f}, {0.8f, 0.78f}},
                       ui::palette::kWindow)
      .transform();
}

void BuildStarsForm(Transform& canvas, NewRatingManager& manager) {
  Transform& at = PromptWindow(canvas, "Rating Form", manager._ratingUICanvasObj);
  ui::MakeText(at, "Title", {{0.05f, 0.74f}, {0.95f, 0.95f}}, "How do you like the game?", 34);
  for (int i = 0; i < kStars; ++i) {
    // Stars are 0.14 wide and 0.155 apart: the first starts at 0.12 and the last ends at 0.88,
    // which centres the row.
    const float x = 0.12f + static_cast<float>(i) * 0.155f;
    const std::string name = "Rating Star " + std::to_string(i + 1);
    auto& star = GameObject::Create(name, &at).AddComponent<engine::Image>();
    star.anchorMin = {x, 0.36f};
    star.anchorMax = {x + 0.14f, 0.68f};
    // Copied from the manager, so the sprites must be set before this form is built.
    star.sprite = manager._emptyStarSprite;
    manager._starsImages.emplace_back(&star);
    // On top of its star, so the press reaches it.
    auto& press =
        ui::MakeButton(star.transform(), name + " Button", ui::kFull, "", engine::Color::Clear());
    // Passes the index from 0 to 4, matching the order of _starsImages, although the object names
    // count from 1.
    OnClick(press, manager, [i](NewRatingManager& m) { m.OnStarBtnClicked(i); });
  }
  OnClick(ui::MakeButton(at, "Rating Submit Button", {{0.1f, 0.06f}, {0.46f, 0.26f}}, "Submit"),
          manager, [](NewRatingManager& m) { m.OnSubmitRatingBtnClicked(); });
  OnClick(ui::MakeButton(at, "Rating Not Now Button", {{0.54f, 0.06f}, {0.9f, 0.26f}}, "Not now",
                         ui::palette::kQuietButton),
          manager, [](NewRatingManager& m) { m.OnNotNowBtnClicked(); });
}

// Called twice with the same texts and handlers; the name prefix keeps the buttons of the two
// panels distinct.
void BuildBeggingPanel(Transform& canvas, NewRatingManager& manager, const std::string& name,
                       Ref<GameObject>& field) {
  Transform& at = PromptWindow(canvas, name.c_str(), field);
  ui::MakeText(at, "Title", {{0.05f, 0.72f}, {0.95f, 0.95f}}, "Enjoying the game?", 34);
  ui::MakeText(at, "Message", {{0.05f, 0.34f}, {0.95f, 0.7f}},
               "A rating on the store helps us make more. It takes a moment!", 24);
  OnClick(ui::MakeButton(at, name + " Rate Us Button", {{0.1f, 0.06f}, {0.46f, 0.26f}}, "Rate us"),
          manager, [](NewRatingManager& m) { m.OnBegRateUsBtnClicked(); });
  OnClick(ui::MakeButton(at, name + " Not Now Button", {{0.54f, 0.06f}, {0.9f, 0.26f}}, "Not now",
                         ui::palette::kQuietButton),
          manager, [](NewRatingManager& m) { m.OnNoBegNowBtnClicked(); });
}

}  // namespace

NewRatingManager& BuildRatingPrompts(engine::Scene& scene) {
  GameObject& root = scene.CreateGameObject("NewRatingManager");
  root.AddComponent<engine::Canvas>().sortingOrder = kPromptsAboveTheGame;
  auto& manager = root.AddComponent<NewRatingManager>();
  manager._androidRatingSys = AndroidRatingMethod::STANDARD_PopUp;
  manager._emptyStarSprite = StarSprite("Star Empty", kStarEmpty);
  manager._filledStarSprite = StarSprite("Star Filled", kStarFilled);
  BuildStarsForm(root.transform(), manager);
  BuildBeggingPanel(root.transform(), manager, "Begging Panel", manager._beggingUICanvasObj);
  BuildBeggingPanel(root.transform(), manager, "GP Begging Panel", manager._gpBeggingUICanvasObj);
  return manager;
}

void BuildRateUsButton(Transform& parent) {
  ui::MakeImageButton(parent, "Rate Us Button", {{0.78f, 0.88f}, {0.98f, 0.97f}},
                      ui::palette::kQuietButton, "Rate us")
      .gameObject()
      .AddComponent<RateUsBtnManager>()
      ._btnActionSettings.actionType = RateUsBtnActionType::Open_Standard_PopUp;
}

}  // namespace game
