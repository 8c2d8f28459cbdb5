#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/engine/game_object.h"
#include "platform/engine/object.h"

namespace engine {

// Stands in for the cross-promotion pop-up package: one shared instance per
// engine. Initialising loads its configuration on a worker thread and
// reports on the main thread. A normal show keeps to the package's own
// frequency rule (a pause of real time between pop-ups); a forced show
// only needs a pop-up ready. One pop-up at a time.
class CrossPromo : public EngineModule {
 public:
  using InitCallback = std::function<void(bool success, std::string error)>;

  CrossPromo();
  ~CrossPromo() override;

  static CrossPromo& SharedInstance();

  // Behaviour, set by tests and settings.
  bool initFails = false;
  std::chrono::milliseconds latency{0};
  bool popUpReady = true;
  double minSecondsBetweenPopUps = 180;  // real time
  std::string promotedGameName = "Another game";
  std::string promotedGameLink = "https://example.com/store/another-game";

  // What happened.
  int initRequests = 0;
  bool initialized = false;
  int popUpsShown = 0;
  Ref<GameObject> popUp;  // while shown

  void Initialize(InitCallback done);
  void ShowCrossPromoPopup();
  void ForceShowCrossPromoPopup();

 private:
  void Show();

  Engine& owner_;
  std::vector<std::jthread> workers_;
  std::optional<double> lastShownAt_;
};

}  // namespace engine
