/*
 * Runs the HTTP client against a real server on the local machine and checks what its callback
 * receives. A request is carried out in the background, but its response is handed over only when
 * the world steps a frame. The tests therefore wait for the client to become idle and then step
 * once.
 */
#include "platform/net/http_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>

#include "services/support/loopback_server.h"
#include "support/world.h"

namespace engine {
namespace {

using namespace std::chrono_literals;
using game::testing::LoopbackServer;

// Each path stands for one outcome: /moved leads to /text, /hang holds the request without an
// answer, and an unlisted path gives 404.
void Respond(const httplib::Request& request, httplib::Response& response, LoopbackServer& server) {
  if (request.path == "/text") {
    response.set_content("hello", "text/plain");
  } else if (request.path == "/bytes") {
    // The explicit length of 4 is needed because the data begins with a zero byte, which would
    // otherwise end the string at once.
    response.set_content(std::string("\0\1\2\xff", 4), "application/octet-stream");
  } else if (request.path == "/moved") {
    response.set_redirect("/text");
  } else if (request.path == "/broken") {
    response.status = 500;
    response.set_content("oops", "text/plain");
  } else if (request.path == "/hang") {
    server.Hang();
  } else {
    response.status = 404;
  }
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Short timeouts let the /hang request fail well within the 10 s that Fetch waits.
  HttpClientTest() { client().SetTimeouts({1000ms, 500ms}); }

  HttpClient& client() { return world.engine().Module<HttpClient>(); }

  // Being idle means the transfer is over, not that the callback has run. The response must still
  // be empty after the wait and present after one frame.
  HttpResponse Fetch(const std::string& url) {
    std::optional<HttpResponse> response;
    client().Get(url, [&](HttpResponse r) { response = std::move(r); });
    EXPECT_TRUE(client().WaitForIdle(10s));
    EXPECT_FALSE(response) << "delivered outside the frame loop";
    world.Step();
    EXPECT_TRUE(response);
    return response.value_or(HttpResponse{});
  }

  // Declared before the world and so destroyed after it: the client is gone before the server it
  // talks to.
  std::unique_ptr<LoopbackServer> server = std::make_unique<LoopbackServer>(
      [this](const httplib::Request& q, httplib::Response& r) { Respond(q, r, *server); });
  test::World world;
};

TEST_F(HttpClientTest, ReportsEachOutcome) {
  struct Case {
    std::string path;
    HttpResult result;
    long status;
    std::string body;
  };
  // An HTTP error still carries its status and body, while a connection error has status 0 and no
  // text.
  const Case cases[] = {
      {"/text", HttpResult::Success, 200, "hello"},
      {"/bytes", HttpResult::Success, 200, std::string("\0\1\2\xff", 4)},
      {"/moved", HttpResult::Success, 200, "hello"},
      {"/missing", HttpResult::ProtocolError, 404, ""},
      {"/broken", HttpResult::ProtocolError, 500, "oops"},
      {"/hang", HttpResult::ConnectionError, 0, ""},
  };
  for (const Case& c : cases) {
    const HttpResponse response = Fetch(server->Url(c.path));
    EXPECT_EQ(response.result, c.result) << c.path;
    EXPECT_EQ(response.status, c.status) << c.path;
    EXPECT_EQ(response.Text(), c.body) << c.path;
  }
}

TEST_F(HttpClientTest, RefusedAndForeignAddressesAreConnectionErrors) {
  // The address is taken while the server is up; once the server is gone nothing listens there and
  // the connection is refused.
  const std::string refused = server->Url("/text");
  server.reset();
  for (const std::string& url :
       {refused, std::string("file:///etc/hostname"), std::string("not a url")}) {
    const HttpResponse response = Fetch(url);
    EXPECT_EQ(response.result, HttpResult::ConnectionError) << url;
    EXPECT_FALSE(response.error.empty());
  }
}

TEST_F(HttpClientTest, DeliversOnTheMainThread) {
  std::thread::id deliveredOn;
  client().Get(server->Url("/text"),
               [&](HttpResponse) { deliveredOn = std::this_thread::get_id(); });
  ASSERT_TRUE(client().WaitForIdle(10s));
  world.Step();
  EXPECT_EQ(deliveredOn, std::this_thread::get_id());
}

TEST(HttpClientShutdown, NoCallbackRunsAfterItsEngineIsGone) {
  auto delivered = std::make_shared<bool>(false);
  LoopbackServer server([&](const httplib::Request&, httplib::Response&) { server.Hang(); });
  {
    // The inner block destroys the engine while its request is still hanging. The flag is shared
    // with the callback, so it stays valid however long the callback is kept.
    test::World world;
    world.engine().Module<HttpClient>().Get(server.Url("/hang"),
                                            [delivered](HttpResponse) { *delivered = true; });
    world.Step();
  }
  EXPECT_FALSE(*delivered);
}

}  // namespace
}  // namespace engine
