/*
 * Runs queued jobs one by one on a worker thread that sleeps until the front job is due. Callers,
 * the worker and WaitForIdle share one mutex and one condition variable.
 */
#include "platform/sdk/sdk_answer_thread.h"

#include "platform/engine/engine.h"

namespace engine {

SdkAnswerThread::SdkAnswerThread() : worker_([this] { Loop(); }) {}

SdkAnswerThread::~SdkAnswerThread() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  worker_.join();
}

void SdkAnswerThread::Run(std::chrono::milliseconds latency, std::function<void()> job) {
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({std::chrono::steady_clock::now() + latency, std::move(job)});
    ++unfinished_;
  }
  changed_.notify_all();
}

bool SdkAnswerThread::WaitForIdle(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, bound, [this] { return unfinished_ == 0; });
}

void SdkAnswerThread::Loop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    // Only the front job's time counts: a job with no latency queued behind one of 500 ms waits
    // for it, which keeps the order.
    const auto due = jobs_.front().due;
    if (changed_.wait_until(lock, due, [this] { return stopping_; })) return;
    Job job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();
    // A job may hand more work to this thread, so it runs unlocked.
    Engine::Guard("SDK callback", job.action);
    lock.lock();
    // Counted down after the job has run, so WaitForIdle also waits for work which that job
    // queued.
    --unfinished_;
    changed_.notify_all();
  }
}

}  // namespace engine
