#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/imaging/image_codec.h"
#include "platform/net/http_client.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/scoped_env.h"
#include "platform/storage/temp_folder.h"
#include "services/support/loopback_server.h"
#include "support/world.h"

namespace game::testing {

// A fresh world whose data folder is a temporary folder and whose more-games
// folder is on a loopback server that answers from a table of routes.
class PromoRun {
 public:
  struct Route {
    int status = 200;
    std::string body;
    bool hang = false;  // never answers: a connection error once the client times out
  };

  PromoRun()
      : dataDir("GAME_DATA_DIR", folder.Path().string()),
        baseUrl("GAME_MORE_GAMES_BASE_URL", server.Url("/MoreGames/")) {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
    engine::Application::ClearOpenedUrls();
    http().SetTimeouts({std::chrono::milliseconds(1000), std::chrono::milliseconds(300)});
  }
  ~PromoRun() {
    engine::Application::SetInternetReachability(
        engine::NetworkReachability::ReachableViaLocalArea);
  }

  engine::HttpClient& http() { return world.engine().Module<engine::HttpClient>(); }

  void Serve(const std::string& path, Route route) {
    std::lock_guard lock(mutex);
    routes[path] = std::move(route);
  }
  std::vector<std::string> Requested() {
    std::lock_guard lock(mutex);
    return requested;
  }
  size_t RequestCount(const std::string& path) {
    std::lock_guard lock(mutex);
    return static_cast<size_t>(std::count(requested.begin(), requested.end(), path));
  }

  // Lets every request in flight finish and its waiting routine go on: an
  // answer is delivered at the end of one frame and the routine resumes in
  // the next, so a list and then its images take four rounds.
  void Settle(int rounds = 4) {
    for (int i = 0; i < rounds; ++i) {
      ASSERT_TRUE(http().WaitForIdle(std::chrono::seconds(10)));
      world.Step();
    }
  }

  static std::string SamplePng(const std::string& name) { return ReadSampleDocument(name); }
  std::vector<uint8_t> StoredBytes(const std::string& name) {
    std::vector<uint8_t> bytes;
    engine::DataFolder::ReadAllBytes(name, bytes);
    return bytes;
  }
  void Store(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(engine::DataFolder::WriteAllBytes(
        name, {reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}));
  }

  engine::testing::TempFolder folder;
  engine::testing::ScopedEnv dataDir;
  std::mutex mutex;
  std::map<std::string, Route> routes;
  std::vector<std::string> requested;
  LoopbackServer server{[this](const httplib::Request& request, httplib::Response& response) {
    Route route;
    {
      std::lock_guard lock(mutex);
      requested.push_back(request.path);
      auto it = routes.find(request.path);
      route = it != routes.end() ? it->second : Route{404, "", false};
    }
    if (route.hang) {
      server.Hang();
      return;
    }
    response.status = route.status;
    response.set_content(route.body, "application/octet-stream");
  }};
  engine::testing::ScopedEnv baseUrl;
  test::World world;
};

inline std::vector<uint8_t> Bytes(const std::string& text) {
  return {text.begin(), text.end()};
}

}  // namespace game::testing
