/*
 * Checks the state that the animator, video player, audio source and skinned mesh components
 * report while a test world is stepped. Each test adds one component to the fixture's object,
 * drives it through its public calls and reads the state back. Video follows game time, so a zero
 * timeScale freezes it, while audio runs in real time and plays on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/audio/audio_toolkit.h"
#include "platform/engine/log.h"
#include "platform/engine/time.h"
#include "platform/media/animator.h"
#include "platform/media/audio_source.h"
#include "platform/media/skinned_mesh_renderer.h"
#include "platform/media/video_player.h"
#include "support/world.h"

namespace engine {
namespace {

class MediaState : public ::testing::Test {
 protected:
  // Must stay declared before object, whose initializer calls world.Create: members are
  // initialized in declaration order.
  test::World world;
  GameObject& object = world.Create("Thing");
};

TEST_F(MediaState, AnimatorKeepsTheStatePlayedAndItsBools) {
  Animator& animator = object.AddComponent<Animator>();
  animator.Play("Idle");
  animator.Play("Crawl");
  animator.SetBool("isAngry", true);
  animator.SetBool("isCrying", true);
  animator.SetBool("isCrying", false);

  EXPECT_EQ(animator.currentState(), "Crawl");
  EXPECT_EQ(animator.playedStates(), (std::vector<std::string>{"Idle", "Crawl"}));
  EXPECT_TRUE(animator.GetBool("isAngry"));
  EXPECT_FALSE(animator.GetBool("isCrying"));
  // A bool that was never set reads as false.
  EXPECT_FALSE(animator.GetBool("neverSet"));
}

TEST_F(MediaState, VideoTimeAdvancesInGameTimeOnlyWhilePlaying) {
  VideoPlayer& video = object.AddComponent<VideoPlayer>();
  world.Step(5);
  EXPECT_DOUBLE_EQ(video.time(), 0);

  video.Play();
  world.Step(10);
  // Ten frames of 0.02 s make 0.2 s. The five steps before Play do not count.
  EXPECT_NEAR(video.time(), 0.2, 1e-5);

  video.Pause();
  world.Step(10);
  EXPECT_TRUE(video.isPaused());
  EXPECT_NEAR(video.time(), 0.2, 1e-5);

  video.Play();
  Time::timeScale = 0;
  world.Step(10);
  // A paused game is not a paused video: it still reports playing while its time stands still.
  EXPECT_TRUE(video.isPlaying());
  EXPECT_NEAR(video.time(), 0.2, 1e-5);
  Time::timeScale = 1;
  world.Step(5);
  // Resumes from 0.2 and adds 5 * 0.02 s.
  EXPECT_NEAR(video.time(), 0.3, 1e-5);

  video.Stop();
  EXPECT_FALSE(video.isPlaying());
  EXPECT_DOUBLE_EQ(video.time(), 0);
}

TEST_F(MediaState, AudioSourcePlaysForItsClipsDurationInRealTime) {
  AudioToolkit::RegisterItem("Lullaby", 1.0f);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = "Lullaby";
  // With game time stopped, just real time can bring the clip to its end.
  Time::timeScale = 0;
  source.Play();
  world.StepSeconds(0.9);
  EXPECT_TRUE(source.isPlaying());
  world.StepSeconds(0.1);
  // 0.9 s plus 0.1 s reaches the registered length of 1 s.
  EXPECT_FALSE(source.isPlaying());

  source.loop = true;
  source.Play();
  // Five times the clip's length, so without loop it would have ended long before.
  world.StepSeconds(5);
  EXPECT_TRUE(source.isPlaying());
  source.Stop();
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(MediaState, AudioSourcePlaysOnAwakeWhenShownAndStopsWhenHidden) {
  // Hidden before the component is added, so the fields below can be set before playOnAwake takes
  // effect.
  object.SetActive(false);
  AudioSource& source = object.AddComponent<AudioSource>();
  source.clip = "Hum";
  source.loop = true;
  source.playOnAwake = true;
  EXPECT_FALSE(source.isPlaying());

  object.SetActive(true);
  EXPECT_TRUE(source.isPlaying());
  object.SetActive(false);
  EXPECT_FALSE(source.isPlaying());
}

TEST_F(MediaState, BlendShapeWeightsOutsideTheCountAreIgnored) {
  SkinnedMeshRenderer& face = object.AddComponent<SkinnedMeshRenderer>();
  face.blendShapeCount = 2;
  face.SetBlendShapeWeight(1, 80);
  // With a count of 2 the valid indices are 0 and 1, so this write is dropped, logged, and reads
  // back as 0.
  face.SetBlendShapeWeight(2, 50);

  EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(1), 80);
  EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(0), 0);
  EXPECT_FLOAT_EQ(face.GetBlendShapeWeight(2), 0);
  EXPECT_TRUE(Log::Contains("blend shape 2 is out of range"));
}

}  // namespace
}  // namespace engine
