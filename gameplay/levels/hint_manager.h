#pragma once

#include <span>

#include "gameplay/levels/level_step.h"
#include "platform/engine/behaviour.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {

// A hint of a level: the text offered after the level passes its pair.
struct HintText {
  MilestonePair pair;
  const char* text;
};

// What the six levels' hint managers share: the on-screen hint button, the
// pop-up that pauses the game and reveals the hint for a rewarded video, and
// the "Hint" button that it polls. A level gives its table of hints; see
// HintManagerOf for its `instance`.
class HintManager : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> hintButton;
  engine::Ref<engine::GameObject> hintPopUpPanel;
  engine::Ref<engine::Text> hintContentSpot;
  engine::Ref<engine::Text> noInternetErrorMsg;
  engine::Ref<engine::Button> hintRewardedVidBtn;
  bool noInternetShown = false;
  bool hintPanelIsOpen = false;
  bool hintIsUnlocked = false;

  // The level passes the pairs it accepts; while a video is ready the button
  // offers the pair's hint, or goes away for a pair without one.
  void CheckIfHintAvailable(int group, int stone);
  void OnHintBtnClicked();
  void OnWatchRewardedAdForHintClicked();
  void OnCloseHintPanelBtnClick();
  void OnHintRewardEarned(bool rewarded);

  void Start() override;
  void Update() override;

 protected:
  explicit HintManager(std::span<const HintText> hints) : hints_(hints) {}
  virtual void RegisterInstance() = 0;

 private:
  // Without a mediation ads manager no video is ever ready.
  static bool IsRewardedVideoAdReady();
  void ShowNoVideoMessage(bool shown);

  std::span<const HintText> hints_;
};

// Gives each level's hint manager class its own `instance`.
template <class Derived>
class HintManagerOf : public HintManager {
 public:
  static inline engine::Ref<Derived> instance;

 protected:
  using HintManager::HintManager;

  void RegisterInstance() override {
    if (!instance) instance = static_cast<Derived*>(this);
  }
};

}  // namespace game
