/*
 * Gives the consent tests one object that owns a whole run: a loopback HTTP server, the
 * environment values that lead the game to it, and the game world. A test fills settingsBody,
 * loads a scene or creates objects in the world, then alternates between stepping frames and
 * checking the SDK objects, the sent events and the objects found by name. Members are built from
 * top to bottom, so the server has its port before the address is written, and are torn down in
 * reverse, so the world goes before the server it talks to.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/engine/dispatcher.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/net/http_client.h"
#include "platform/sdk/analytics_sdk.h"
#include "platform/sdk/consent_sdk.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/storage/scoped_env.h"
#include "platform/ui/button.h"
#include "services/ads/adbom_ads_manager.h"
#include "services/common/encrypted_string_decoder.h"
#include "services/consent/consent_settings.h"
#include "services/consent/consents_manager.h"
#include "services/support/loopback_server.h"
#include "support/world.h"

namespace game::testing {

// A fresh world online, with the remote address pointed at a loopback server
// that answers the privacy pop-up settings with `settingsBody` (404 when
// empty) and everything else with 404. Frames wait for the SDKs' threads and
// the network first, so their answers arrive in the next frame.
class ConsentFlowRun {
 public:
  ConsentFlowRun()
      : server([this](const httplib::Request& request, httplib::Response& response) {
          // The handler reads settingsBody through this on each request, so the text may be set
          // after construction but has to be in place before the settings are fetched.
          if (request.path.find(ConsentSettings::GdprSettingsFileKey()) != std::string::npos &&
              !settingsBody.empty()) {
            response.set_content(settingsBody, "application/json");
          } else {
            response.status = 404;
          }
        }) {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
    engine::AnalyticsSdk::Initialize();
    // The pieces are stored out of order: taken as 1, 2, 5, 4, 6, 7, 3 they spell scheme, host,
    // port and closing slash.
    const std::string pieces[] = {
        "http", "://", "/", ".0.", "127.0", "1", ":" + std::to_string(server.port())};
    for (int i = 0; i < 7; ++i) {
      address.push_back(
          std::make_unique<engine::testing::ScopedEnv>("GAME_REMOTE_PIECE_" + std::to_string(i + 1),
                                                       EncryptedStringDecoder::Encrypt(pieces[i])));
    }
  }
  ~ConsentFlowRun() {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
  }

  engine::ConsentSdk& consent() { return engine::ConsentSdk::Current(); }
  engine::MobileAdsSdk& ads() { return engine::MobileAdsSdk::Current(); }

  void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) {
      // A failed ASSERT leaves only Step, so the remaining frames are skipped while the calling
      // test goes on.
      ASSERT_TRUE(
          world.engine().Module<engine::HttpClient>().WaitForIdle(std::chrono::seconds(10)));
      ASSERT_TRUE(consent().WaitForIdle());
      ASSERT_TRUE(ads().WaitForIdle());
      world.Step();
    }
  }
  void StepSeconds(double seconds) {
    // Adding 0.5 before the cast rounds to the nearest frame: a quotient of 244.9999 gives 245
    // frames, not 244.
    Step(static_cast<int>(seconds / test::World::kFrameTime + 0.5));
  }

  static bool Shown(const char* name) { return engine::GameObject::Find(name) != nullptr; }
  static void Press(const char* name) {
    engine::GameObject* go = engine::GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name << " is not shown";
    go->GetComponent<engine::Button>()->Click();
  }
  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const auto& e : engine::AnalyticsSdk::SentEvents()) names.push_back(e.name);
    return names;
  }

  std::string settingsBody;
  LoopbackServer server;
  std::vector<std::unique_ptr<engine::testing::ScopedEnv>> address;
  test::World world;
};

}  // namespace game::testing
