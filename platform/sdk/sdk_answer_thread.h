#pragma once

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

// The thread on which a simulated SDK answers: each job runs there, in the
// order given, once its latency of real time has passed. The simulated SDKs
// call the game back from it, as the real ones do from theirs.
// Destroying it drops the jobs not yet started and joins the thread, so no
// callback outlives the engine that owns the SDK.
class SdkAnswerThread {
 public:
  SdkAnswerThread();
  ~SdkAnswerThread();
  SdkAnswerThread(const SdkAnswerThread&) = delete;
  SdkAnswerThread& operator=(const SdkAnswerThread&) = delete;

  void Run(std::chrono::milliseconds latency, std::function<void()> job);
  // Blocks until every job so far has run, or the bound has passed; true when idle.
  bool WaitForIdle(std::chrono::milliseconds bound = std::chrono::seconds(10));

 private:
  struct Job {
    std::chrono::steady_clock::time_point due;
    std::function<void()> action;
  };
  void Loop();

  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Job> jobs_;
  size_t unfinished_ = 0;
  bool stopping_ = false;
  std::thread worker_;  // last: starts once the rest is built
};

}  // namespace engine
