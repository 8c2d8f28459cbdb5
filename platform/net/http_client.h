#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/engine/engine.h"
#include "platform/net/http_response.h"

namespace engine {

struct HttpTimeouts {
  std::chrono::milliseconds connect{15000};
  std::chrono::milliseconds total{30000};
};

// HTTP GET on libcurl in a worker thread of the running engine. Results come
// back on the main thread through the engine's own queue, in the frame loop.
// Redirects are followed (http and https only) and TLS certificates verified;
// a request that runs out of time ends as a connection error. Destroying the
// client aborts what is in flight and joins the worker: no callback runs
// after its engine is gone.
class HttpClient : public EngineModule {
 public:
  using Callback = std::function<void(HttpResponse)>;

  HttpClient();
  ~HttpClient() override;

  void Get(std::string url, Callback done);
  // For requests started from now on.
  void SetTimeouts(HttpTimeouts timeouts);
  // Blocks until every request so far has its result queued for the main
  // thread, or the bound has passed; true when idle. Lets shutdown paths and
  // tests wait for the network without stepping game time.
  bool WaitForIdle(std::chrono::milliseconds bound);

 private:
  struct Request {
    std::string url;
    Callback done;
    HttpTimeouts timeouts;
  };

  void Run();
  void Deliver(Callback done, HttpResponse response);

  Engine& owner_;
  void* multi_;
  std::mutex mutex_;
  std::condition_variable idle_;
  std::deque<Request> queued_;
  size_t unfinished_ = 0;
  bool stopping_ = false;
  HttpTimeouts timeouts_;
  std::thread worker_;
};

}  // namespace engine
