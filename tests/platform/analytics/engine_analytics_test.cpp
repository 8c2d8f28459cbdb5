/*
 * Checks that analytics events are kept in call order with their kind, name and typed parameters,
 * that they also reach the log, and that they are gone after Clear or under a new engine.
 */
#include "platform/analytics/engine_analytics.h"

#include <gtest/gtest.h>

#include "platform/engine/log.h"
#include "support/world.h"

namespace engine {
namespace {

TEST(EngineAnalyticsTest, RecordsAndLogsEveryEventWithItsKind) {
  test::World world;
  EngineAnalytics::LevelStart("Level1");
  EngineAnalytics::CustomEvent("baby_fed", {{"count", 2}, {"room", "kitchen"}, {"hint", true}});
  EngineAnalytics::LevelComplete("Level1");

  const auto& events = EngineAnalytics::Events();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, "level_start");
  EXPECT_EQ(events[1].kind, "custom");
  EXPECT_EQ(events[1].name, "baby_fed");
  EXPECT_EQ(events[1].parameters.at("count"), AnalyticsValue(2));
  EXPECT_EQ(events[1].parameters.at("room"), AnalyticsValue(std::string("kitchen")));
  EXPECT_EQ(events[1].parameters.at("hint"), AnalyticsValue(true));
  EXPECT_EQ(events[2].kind, "level_complete");
  // The parameters were passed as count, room, hint, but the log line lists them by key in
  // alphabetical order and writes the flag as a word.
  EXPECT_TRUE(Log::Contains("analytics custom: baby_fed {count=2, hint=true, room=kitchen}"));
  EXPECT_TRUE(Log::Contains("analytics level_complete: Level1"));

  EngineAnalytics::Clear();
  EXPECT_TRUE(EngineAnalytics::Events().empty());
}

TEST(EngineAnalyticsTest, EachEngineStartsWithNoEvents) {
  {
    // This world ends with the block, so its event belongs to an engine that is gone before the
    // second one starts.
    test::World first;
    EngineAnalytics::LevelStart("Level1");
  }
  test::World second;
  EXPECT_TRUE(EngineAnalytics::Events().empty());
}

}  // namespace
}  // namespace engine
