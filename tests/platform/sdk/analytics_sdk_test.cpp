#include "platform/sdk/analytics_sdk.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "support/world.h"

namespace {

using engine::AnalyticsSdk;

TEST(AnalyticsSdk, RecordsTheThreeFormsOnlyOnceInitialised) {
  test::World world;
  AnalyticsSdk::CustomEvent("early");
  EXPECT_TRUE(AnalyticsSdk::SentEvents().empty());
  EXPECT_TRUE(engine::Log::Contains("before initialisation"));

  AnalyticsSdk::Initialize();
  AnalyticsSdk::CustomEvent("plain");
  AnalyticsSdk::CustomEvent("valued", "Key=app;");
  AnalyticsSdk::CustomEvent("dictionary", {{"a", "1"}});
  const auto& sent = AnalyticsSdk::SentEvents();
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[0].name, "plain");
  EXPECT_FALSE(sent[0].value);
  EXPECT_EQ(sent[1].value, "Key=app;");
  EXPECT_EQ(sent[2].parameters.at("a"), "1");
}

TEST(AnalyticsSdk, StartsCleanWithEachEngine) {
  {
    test::World world;
    AnalyticsSdk::Initialize();
    AnalyticsSdk::CustomEvent("x");
  }
  test::World world;
  EXPECT_FALSE(AnalyticsSdk::IsInitialized());
  EXPECT_TRUE(AnalyticsSdk::SentEvents().empty());
}

}  // namespace
