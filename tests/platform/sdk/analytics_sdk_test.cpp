/*
 * Checks that analytics events are held back until the SDK is initialised, then listed in the
 * order they were made, and that this record ends with its engine.
 */
#include "platform/sdk/analytics_sdk.h"

#include <gtest/gtest.h>

#include "support/world.h"

namespace {

using engine::AnalyticsSdk;

TEST(AnalyticsSdk, RecordsTheThreeFormsAndSendsEarlyEventsOnceInitialised) {
  test::World world;
  AnalyticsSdk::CustomEvent("early");
  EXPECT_TRUE(AnalyticsSdk::SentEvents().empty());

  AnalyticsSdk::Initialize();
  AnalyticsSdk::Initialize();  // a second start sends nothing twice
  AnalyticsSdk::CustomEvent("plain");
  AnalyticsSdk::CustomEvent("valued", "Key=app;");
  AnalyticsSdk::CustomEvent("dictionary", {{"a", "1"}});
  const auto& sent = AnalyticsSdk::SentEvents();
  // The early event is counted once although Initialize ran twice, and it comes ahead of the later
  // three.
  ASSERT_EQ(sent.size(), 4u);
  EXPECT_EQ(sent[0].name, "early");
  EXPECT_EQ(sent[1].name, "plain");
  EXPECT_FALSE(sent[1].value);
  EXPECT_EQ(sent[2].value, "Key=app;");
  EXPECT_EQ(sent[3].parameters.at("a"), "1");
}

TEST(AnalyticsSdk, StartsCleanWithEachEngine) {
  {
    // The block destroys this world before the next is created, so whatever remained would show up
    // below.
    test::World world;
    AnalyticsSdk::Initialize();
    AnalyticsSdk::CustomEvent("x");
  }
  test::World world;
  EXPECT_FALSE(AnalyticsSdk::IsInitialized());
  EXPECT_TRUE(AnalyticsSdk::SentEvents().empty());
}

}  // namespace
