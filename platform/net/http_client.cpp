/*
 * Runs HTTP GET requests on one worker thread that drives a libcurl multi handle. Get() queues a
 * request and wakes the worker, which starts it, collects the body and hands the result to
 * Deliver(). Deliver() posts the callback to the engine that was current at construction instead
 * of calling it on the worker. The mutex guards the queue, the timeouts, the stop flag and the
 * count of unfinished requests; the running transfers belong to the worker alone.
 */
#include "platform/net/http_client.h"

#include <curl/curl.h>

#include <memory>
#include <vector>

namespace engine {
namespace {

// One running request; libcurl keeps its address, so it must not move until its handle is cleaned
// up.
struct Transfer {
  CURL* easy = nullptr;
  HttpClient::Callback done;
  std::vector<uint8_t> body;
};

size_t AppendBody(char* data, size_t size, size_t count, void* user) {
  auto& body = static_cast<Transfer*>(user)->body;
  body.insert(body.end(), data, data + size * count);
  // Any other count would make libcurl abort the transfer with a write error.
  return size * count;
}

CURLM* InitMulti() {
  static std::once_flag once;
  // Global setup must happen once per process, however many clients are built.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
  return curl_multi_init();
}

void Configure(CURL* easy, const std::string& url, const HttpTimeouts& timeouts,
               Transfer& transfer) {
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 10L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeouts.connect.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(timeouts.total.count()));
  // Keeps libcurl from using signals for timeouts, which does not suit a process with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, AppendBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &transfer);
  curl_easy_setopt(easy, CURLOPT_PRIVATE, &transfer);
}

HttpResponse Finish(Transfer& transfer, CURLcode code) {
  HttpResponse response;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &response.status);
  // A transfer that broke off reports no body, even if some bytes had arrived.
  if (code != CURLE_OK) {
    response.result = HttpResult::ConnectionError;
    response.error = curl_easy_strerror(code);
    return response;
  }
  response.body = std::move(transfer.body);
  // The body is already moved in, so callers can read the server's error text; 404 gives
  // ProtocolError, 302 would count as success.
  if (response.status >= 400) {
    response.result = HttpResult::ProtocolError;
    response.error = "HTTP status " + std::to_string(response.status);
  } else {
    response.result = HttpResult::Success;
  }
  return response;
}

}  // namespace

HttpClient::HttpClient() : owner_(Engine::Current()), multi_(InitMulti()) {
  worker_ = std::thread([this] { Run(); });
}

HttpClient::~HttpClient() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  // Ends the worker's poll early; the multi handle may be freed only after the join, as Run() uses
  // it until then.
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  worker_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void HttpClient::Get(std::string url, Callback done) {
  {
    std::lock_guard lock(mutex_);
    // The timeouts are copied per request, so a later SetTimeouts does not affect those already
    // queued.
    queued_.push_back({std::move(url), std::move(done), timeouts_});
    ++unfinished_;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void HttpClient::SetTimeouts(HttpTimeouts timeouts) {
  std::lock_guard lock(mutex_);
  timeouts_ = timeouts;
}

bool HttpClient::WaitForIdle(std::chrono::milliseconds bound) {
  std::unique_lock lock(mutex_);
  // Idle means every callback has been posted, not that it has run. Returns false if the bound
  // passes first.
  return idle_.wait_for(lock, bound, [this] { return unfinished_ == 0; });
}

void HttpClient::Deliver(Callback done, HttpResponse response) {
  owner_.Post([done = std::move(done), response = std::move(response)]() mutable {
    done(std::move(response));
  });
  // Counted down only after the post, so a waiter that sees zero knows the callbacks are in the
  // engine's queue.
  std::lock_guard lock(mutex_);
  --unfinished_;
  idle_.notify_all();
}

void HttpClient::Run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::vector<std::unique_ptr<Transfer>> active;
  for (;;) {
    std::deque<Request> starting;
    {
      std::lock_guard lock(mutex_);
      // Requests still in the queue are dropped here, also without a callback.
      if (stopping_) break;
      // Takes the whole queue at once, so the libcurl work below runs without the lock and Get()
      // is not held up.
      starting.swap(queued_);
    }
    for (Request& request : starting) {
      auto transfer = std::make_unique<Transfer>();
      transfer->done = std::move(request.done);
      transfer->easy = curl_easy_init();
      if (!transfer->easy) {
        // A request that cannot start is still delivered, or unfinished_ would never return to
        // zero.
        Deliver(std::move(transfer->done), {HttpResult::ConnectionError, 0, {}, "out of memory"});
        continue;
      }
      Configure(transfer->easy, request.url, request.timeouts, *transfer);
      curl_multi_add_handle(multi, transfer->easy);
      // Moving the unique_ptr leaves the Transfer where it is, so the pointers given to libcurl
      // stay valid as the vector grows.
      active.push_back(std::move(transfer));
    }

    int running = 0;
    curl_multi_perform(multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
      if (message->msg != CURLMSG_DONE) continue;
      Transfer* transfer = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
      // The message and the handle must be read first: removing the handle invalidates the
      // message.
      HttpResponse response = Finish(*transfer, message->data.result);
      curl_multi_remove_handle(multi, transfer->easy);
      curl_easy_cleanup(transfer->easy);
      Deliver(std::move(transfer->done), std::move(response));
      // Frees the Transfer, so this has to be the last step that touches it.
      std::erase_if(active, [&](const auto& t) { return t.get() == transfer; });
    }
    // Sleeps until there is network activity, a wakeup or one second has passed, then looks at the
    // queue again.
    curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
  }
  // The engine is going away: what is still in flight ends without a callback.
  for (auto& transfer : active) {
    curl_multi_remove_handle(multi, transfer->easy);
    curl_easy_cleanup(transfer->easy);
  }
}

}  // namespace engine
