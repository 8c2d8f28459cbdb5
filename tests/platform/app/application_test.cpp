/*
 * Pins down which URLs OpenURL accepts and how an accepted one reaches the desktop opener.
 * Accepted URLs are recorded and refused ones leave a log line, so the tests read both. That state
 * is static, hence the fixture resets it around each test.
 */
#include "platform/app/application.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/engine/log.h"
#include "platform/storage/scoped_env.h"
#include "platform/storage/temp_folder.h"

namespace engine {
namespace {

class ApplicationOpenURL : public ::testing::Test {
 protected:
  void SetUp() override {
    Log::Clear();
    Application::ClearOpenedUrls();
  }
  void TearDown() override {
    // Switched off again so that later tests don't launch a program.
    Application::SetDesktopOpenerEnabled(false);
    Application::ClearOpenedUrls();
  }
};

TEST_F(ApplicationOpenURL, AllowedSchemesAreAcceptedAndRecorded) {
  const std::vector<std::string> urls = {
      "https://example.com/privacy?x=1&y=2", "http://example.com",
      "market://details?id=com.example.game", "itms-apps://apps.example.com/app/id123",
      "HTTPS://EXAMPLE.COM"};
  for (const auto& url : urls) EXPECT_TRUE(Application::OpenURL(url)) << url;
  // URLs are recorded as given: the scheme matches in capitals too, but the text isn't turned to
  // lower case.
  EXPECT_EQ(Application::OpenedUrls(), urls);
  EXPECT_FALSE(Log::Contains("refused"));
}

TEST_F(ApplicationOpenURL, OtherSchemesAreRefused) {
  for (const char* url :
       {"javascript:alert(1)", "file:///etc/passwd", "/usr/bin/xterm", "http", "example.com/page",
        "", "ftp://example.com", "data:text/html,<b>x</b>", " https://example.com",
        "https-evil://example.com", "market", "intent://scan/#Intent;end", "sms:123"}) {
    // Cleared on each round, so the refusal found below belongs to this URL and not to an earlier
    // one.
    Log::Clear();
    EXPECT_FALSE(Application::OpenURL(url)) << url;
    EXPECT_TRUE(Log::Contains("refused")) << url;
  }
  EXPECT_TRUE(Application::OpenedUrls().empty());
}

// A stand-in opener on PATH records its arguments, showing the URL arrives as
// one argument that no shell has expanded.
TEST_F(ApplicationOpenURL, DesktopOpenerGetsTheUrlAsOneArgument) {
  testing::TempFolder bin;
  const auto record = bin.Path() / "record";
  const auto opener = bin.Path() / "xdg-open";
  // The script writes the argument count and first argument to a temporary name and then renames
  // it, so the record appears only when complete and the waiting loop can't read half of it.
  std::ofstream(opener) << "#!/bin/sh\nprintf '%s|%s' \"$#\" \"$1\" > \"" << record.string()
                        << ".tmp\"\nmv \"" << record.string() << ".tmp\" \"" << record.string()
                        << "\"\n";
  ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
  const std::string url = "https://example.com/a b?q=$(touch pwned)&r=`id`;x";
  {
    testing::ScopedEnv path("PATH", bin.Path().string() + ":/usr/bin:/bin");
    Application::SetDesktopOpenerEnabled(true);
    EXPECT_TRUE(Application::OpenURL(url));
    EXPECT_FALSE(Application::OpenURL("file:///etc/passwd"));
  }
  // The opener may finish after OpenURL returns, so this waits up to 1000 times 10 ms, about ten
  // seconds, and stops as soon as the record exists.
  for (int i = 0; i < 1000 && !std::filesystem::exists(record); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::ifstream in(record);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "1|" + url);
  // Had a shell expanded the URL, its touch command would have left this file in the working
  // directory.
  EXPECT_FALSE(std::filesystem::exists(bin.Path() / "pwned"));
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

}  // namespace
}  // namespace engine
