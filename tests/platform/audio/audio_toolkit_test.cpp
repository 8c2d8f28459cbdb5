/*
 * Follows sounds through the handles that Play returns: a handle reads as true while its voice
 * still plays its sound, and as false once the sound ended, was stopped, lost its voice to another
 * or outlived its engine. Time moves only when the test steps the world, so lengths can be checked
 * to a tenth of a second. The play log keeps what was asked for at the call.
 */
#include "platform/audio/audio_toolkit.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "support/world.h"

namespace engine {
namespace {

class AudioToolkitTest : public ::testing::Test {
 protected:
  // Members are built before SetUp runs, so the items are registered while this world's engine is
  // the current one.
  test::World world;

  void SetUp() override {
    // The number is the length in seconds and the flag makes the item loop. Footstep is long so
    // that it outlasts the short steps of the tests that use it.
    AudioToolkit::RegisterItem("Scream", 1.0f);
    AudioToolkit::RegisterItem("Footstep", 10.0f);
    AudioToolkit::RegisterItem("Rain", 2.0f, true);
  }
};

TEST_F(AudioToolkitTest, HandleEmptiesOnceItsSoundEndedInRealTime) {
  Time::timeScale = 0;  // paused game, sounds go on
  AudioHandle scream = AudioToolkit::Play("Scream");
  world.StepSeconds(0.9);
  EXPECT_TRUE(scream);
  EXPECT_TRUE(AudioToolkit::IsPlaying("Scream"));
  // 0.9 s and 0.1 s add up to the item's full second, though game time stood still.
  world.StepSeconds(0.1);
  EXPECT_FALSE(scream);
  EXPECT_FALSE(AudioToolkit::IsPlaying("Scream"));
}

TEST_F(AudioToolkitTest, DelayedSoundHoldsItsVoiceFromTheCallAndEndsLater) {
  // The half-second delay comes before the one-second sound, so the voice is held for 1.5 s: still
  // taken at 1.4 s, free 0.1 s later.
  AudioHandle scream = AudioToolkit::Play("Scream", 0.5f, 0.5f);
  EXPECT_TRUE(scream);
  world.StepSeconds(1.4);
  EXPECT_TRUE(scream);
  world.StepSeconds(0.1);
  EXPECT_FALSE(scream);

  ASSERT_EQ(AudioToolkit::PlayLog().size(), 1u);
  const PlayRecord& record = AudioToolkit::PlayLog().front();
  EXPECT_EQ(record.item, "Scream");
  EXPECT_FLOAT_EQ(record.volume, 0.5f);
  EXPECT_FLOAT_EQ(record.delay, 0.5f);
  EXPECT_FALSE(record.position.has_value());
}

TEST_F(AudioToolkitTest, LoopingItemPlaysUntilStopped) {
  AudioHandle rain = AudioToolkit::Play("Rain");
  // Fifteen rounds of the two-second item.
  world.StepSeconds(30);
  EXPECT_TRUE(rain);
  rain.Stop();
  EXPECT_FALSE(rain);
}

TEST_F(AudioToolkitTest, FullPoolStealsTheOldestVoiceAndItsHandleEmpties) {
  std::vector<AudioHandle> steps;
  for (int i = 0; i < AudioSystem::kVoiceCount; ++i) {
    steps.push_back(AudioToolkit::Play("Footstep"));
    // A frame between the calls gives each voice its own start time, so steps[0] is clearly the
    // oldest.
    world.Step();
  }
  // A freed voice is taken before any is stolen.
  steps[5].Stop();
  AudioHandle first = AudioToolkit::Play("Scream");
  EXPECT_TRUE(steps[0]);

  // The first scream took the voice freed by steps[5], so the pool is full again and this one has
  // to displace steps[0].
  AudioHandle second = AudioToolkit::Play("Scream");
  EXPECT_FALSE(steps[0]);
  EXPECT_TRUE(steps[1]);
  EXPECT_TRUE(first);
  EXPECT_TRUE(second);
}

TEST_F(AudioToolkitTest, StopByNameStopsEveryCopyOfThatItemOnly) {
  std::vector<AudioHandle> screams;
  for (int i = 0; i < 3; ++i) screams.push_back(AudioToolkit::Play("Scream"));
  // A different item playing alongside shows that stopping goes by name and doesn't silence the
  // rest.
  AudioHandle step = AudioToolkit::Play("Footstep");

  AudioToolkit::Stop("Scream");
  for (const AudioHandle& h : screams) EXPECT_FALSE(h);
  EXPECT_FALSE(AudioToolkit::IsPlaying("Scream"));
  EXPECT_TRUE(step);
}

TEST_F(AudioToolkitTest, PlayOnFollowsItsTransformAndKeepsTheLastPlaceItSaw) {
  GameObject& baby = world.Create("Baby");
  baby.transform().SetPosition({1, 0, 2});
  AudioHandle cry = AudioToolkit::PlayOn("Footstep", baby.transform());
  AudioHandle fixed = AudioToolkit::PlayAt("Footstep", {5, 5, 5});
  AudioHandle plain = AudioToolkit::Play("Footstep");

  baby.transform().SetPosition({3, 0, 4});
  // A moving sound picks up its transform's place during the frame, so the step must come before
  // the position is read.
  world.Step();
  EXPECT_EQ(cry.position(), std::optional(Vector3(3, 0, 4)));
  EXPECT_EQ(fixed.position(), std::optional(Vector3(5, 5, 5)));
  EXPECT_EQ(plain.position(), std::nullopt);
  // The log keeps the place at the time of the call, (1, 0, 2), even though the sound has since
  // moved.
  EXPECT_EQ(AudioToolkit::PlayLog().front().position, std::optional(Vector3(1, 0, 2)));

  // Losing its transform doesn't end the sound: it goes on at the last place seen.
  Destroy(baby);
  world.Step();
  EXPECT_TRUE(cry);
  EXPECT_EQ(cry.position(), std::optional(Vector3(3, 0, 4)));
}

TEST_F(AudioToolkitTest, UnknownItemPlaysForOneSecondAndWarnsOnce) {
  AudioHandle a = AudioToolkit::Play("Mystery");
  AudioToolkit::Play("Mystery");
  world.StepSeconds(1.0);
  EXPECT_FALSE(a);
  int warnings = 0;
  for (const LogRecord& r : Log::Records()) {
    // Matching the quoted name keeps warnings about other matters out of the count.
    if (r.level == LogLevel::Warning && r.message.find("'Mystery'") != std::string::npos) {
      ++warnings;
    }
  }
  EXPECT_EQ(warnings, 1);
}

TEST(AudioToolkitEngines, EachEngineStartsCleanAndOldHandlesStayEmpty) {
  // Declared outside the block so that the handle outlives the engine that gave it.
  AudioHandle old;
  {
    test::World first;
    AudioToolkit::RegisterItem("Rain", 2.0f, true);
    old = AudioToolkit::Play("Rain");
  }
  test::World second;
  EXPECT_TRUE(AudioToolkit::PlayLog().empty());
  EXPECT_FALSE(AudioToolkit::IsPlaying("Rain"));
  AudioToolkit::RegisterItem("Rain", 2.0f, true);
  AudioHandle fresh = AudioToolkit::Play("Rain");  // takes the same voice
  EXPECT_TRUE(fresh);
  // The new sound reuses the voice the old handle pointed to; that must not bring the old handle
  // back to life.
  EXPECT_FALSE(old);
}

}  // namespace
}  // namespace engine
