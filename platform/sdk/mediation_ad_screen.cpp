/*
 * Builds the ad widgets under one canvas that is created on first use. ShowFullScreen puts a
 * MediationAdPanel on the backdrop; that component counts the played time and fires the reward,
 * while the close button's listener takes the ad down and reports it closed. The Refs to the
 * full-screen ad and the banner serve both to remove them and to tell whether they are shown.
 */
#include "platform/sdk/mediation_ad_screen.h"

#include "platform/ui/canvas.h"
#include "platform/ui/panel.h"
#include "platform/ui/text.h"

namespace engine {
namespace {

constexpr int kAboveTheGame = 1000;

template <class W>
W& AddWidget(GameObject& parent, std::string name, Vector2 anchorMin, Vector2 anchorMax) {
  GameObject& go = GameObject::Create(std::move(name), &parent.transform());
  W& widget = go.AddComponent<W>();
  widget.anchorMin = anchorMin;
  widget.anchorMax = anchorMax;
  return widget;
}

}  // namespace

GameObject& MediationAdScreen::Canvas() {
  if (!canvas_) {
    GameObject& go = GameObject::Create("Mediation SDK Canvas");
    // The `engine::` prefix is needed because inside this class plain `Canvas` names the member
    // function.
    go.AddComponent<engine::Canvas>().sortingOrder = kAboveTheGame;
    DontDestroyOnLoad(go);
    canvas_ = &go;
  }
  return *canvas_;
}

void MediationAdScreen::ShowFullScreen(std::string title, std::function<void()> onClosed,
                                       double rewardAfterSeconds,
                                       std::function<void()> onRewardEarned) {
  // An ad that is still up is replaced without its onClosed being called, as that runs only from
  // the close button's listener.
  if (fullScreen_) Destroy(fullScreen_->gameObject());
  Panel& backdrop = AddWidget<Panel>(Canvas(), "Mediation Ad", {0, 0}, {1, 1});
  backdrop.color = Color{0.05f, 0.05f, 0.08f, 1};
  GameObject& go = backdrop.gameObject();

  Text& heading = AddWidget<Text>(go, "Title", {0.1f, 0.55f}, {0.9f, 0.75f});
  heading.text = std::move(title);
  heading.fontSize = 40;
  Text& status = AddWidget<Text>(go, "Status", {0.1f, 0.4f}, {0.9f, 0.5f});
  // Zero counts as a rewarded length: the panel then earns on its first Update. Only a negative
  // value means there is no reward.
  status.text = rewardAfterSeconds >= 0 ? "Watch to the end for the reward" : "";
  Button& close = AddWidget<Button>(go, "Close", {0.85f, 0.88f}, {0.98f, 0.98f});
  close.label = "X";

  MediationAdPanel& panel = go.AddComponent<MediationAdPanel>();
  panel.closeButton = &close;
  panel.status = &status;
  panel.rewardAfterSeconds = rewardAfterSeconds;
  panel.onRewardEarned = std::move(onRewardEarned);
  fullScreen_ = &panel;

  // The listener keeps a plain `this`, so this object must outlive the ad's button.
  close.onClick.AddListener([this, onClosed = std::move(onClosed)] {
    if (fullScreen_) Destroy(fullScreen_->gameObject());
    // Cleared before onClosed runs, so a callback that asks fullScreenShown() gets false and can
    // show the next ad at once.
    fullScreen_.reset();
    if (onClosed) onClosed();
  });
}

Button* MediationAdScreen::closeButton() const {
  return fullScreen_ ? fullScreen_->closeButton.get() : nullptr;
}

void MediationAdScreen::ShowBanner(Vector2 anchorMin, Vector2 anchorMax) {
  // The old strip has to go first: once banner_ is overwritten, nothing here could remove it.
  HideBanner();
  Panel& strip = AddWidget<Panel>(Canvas(), "Mediation Banner", anchorMin, anchorMax);
  strip.color = Color{0.9f, 0.9f, 0.85f, 1};
  Text& text = AddWidget<Text>(strip.gameObject(), "Label", {0, 0}, {1, 1});
  text.text = "Banner ad";
  text.color = Color::Black();
  text.fontSize = 18;
  banner_ = &strip.gameObject();
}

void MediationAdScreen::HideBanner() {
  if (banner_) Destroy(*banner_);
  banner_.reset();
}

}  // namespace engine
