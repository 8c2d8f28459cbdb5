/*
 * Builds the rating manager with its prompts in a scene of its own and gives the rating tests
 * short ways to press, step and read the stored playtime. Tests usually pass the data from On to
 * the manager, move time forward, request a rating and look at what is shown. Opened URLs are
 * cleared at both ends, so neither an earlier test nor a later one sees foreign entries.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/app/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/sdk/in_app_review.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/button.h"
#include "scenes/rating_prompts.h"
#include "services/engagement/new_rating_manager.h"
#include "support/world.h"

namespace game::testing {

// The consent scene's rating manager with its real prompts.
class RatingWorld {
 public:
  RatingWorld() {
    engine::Application::ClearOpenedUrls();
    world.engine().BuildSceneNow(
        "Consent", [](engine::Scene& s) { BuildRatingPrompts(s); }, 0);
    // Read only after the scene is built, as building the prompts is what sets the instance.
    manager = NewRatingManager::Instance.get();
  }
  ~RatingWorld() { engine::Application::ClearOpenedUrls(); }

  // Remote data with the switch on and no thresholds.
  static RatingManagerMetaData On(int androidMethod = 0) {
    RatingManagerMetaData data;
    data.RatingSystemIsON = true;
    data.androidRatingRequestMethod = androidMethod;
    return data;
  }

  // Shown means that a lookup by name finds the object, so the tests rely on closed prompts not
  // being found.
  static bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
  static void Press(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name << " is not shown";
    go->GetComponent<engine::Button>()->Click();
  }
  static int Playtime() { return engine::PlayerPrefs::GetInt(NewRatingManager::playtimePrefKey); }
  // Writes the stored total only; the manager's own count of the session is untouched.
  static void SetPlaytime(int seconds) {
    engine::PlayerPrefs::SetInt(NewRatingManager::playtimePrefKey, seconds);
  }

  // Steps until `done`, each frame once the review service's thread has
  // queued its results; bounded.
  bool StepUntil(const std::function<bool()>& done) {
    // The condition is tested before each step, so one that already holds costs no frame. After
    // 100 frames, the last check decides the result.
    for (int i = 0; i < 100 && !done(); ++i) {
      if (!engine::InAppReviewService::Current().WaitForIdle()) return false;
      world.Step();
    }
    return done();
  }

  test::World world;
  NewRatingManager* manager = nullptr;
};

}  // namespace game::testing
