#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fstream>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>

#include "services/startup/meta_data_settings.h"

namespace game::testing {

// A real HTTP server on an ephemeral loopback port, answering every GET with
// the test's handler. Hang() keeps a response back until the server goes.
class LoopbackServer {
 public:
  using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

  explicit LoopbackServer(Handler handler) : handler(std::move(handler)) {
    server.Get(".*", [this](const httplib::Request& request, httplib::Response& response) {
      ++requestCount;
      this->handler(request, response);
    });
    portNumber = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    // stop() only ends a loop that has started.
    while (!server.is_running()) std::this_thread::yield();
  }

  ~LoopbackServer() {
    {
      std::lock_guard lock(mutex);
      released = true;
    }
    releasedChanged.notify_all();
    server.stop();
    thread.join();
  }

  int port() const { return portNumber; }
  int requests() const { return requestCount; }
  std::string Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(portNumber) + path;
  }

  // Blocks a handler until the server is destroyed (bounded, so a broken test ends).
  void Hang() {
    std::unique_lock lock(mutex);
    releasedChanged.wait_for(lock, std::chrono::seconds(60), [this] { return released; });
  }

 private:
  Handler handler;
  httplib::Server server;
  std::thread thread;
  std::atomic<int> requestCount{0};
  int portNumber = 0;
  std::mutex mutex;
  std::condition_variable releasedChanged;
  bool released = false;
};

inline std::string ReadSampleDocument(const std::string& name) {
  std::ifstream in(std::string(GAME_REMOTE_ROOT) + "/" + name, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The built-in document token names the sample meta-data document.
inline std::string SampleMetaData() {
  return ReadSampleDocument(MetaDataSettings::FileKey() + ".json");
}

}  // namespace game::testing
