/*
 * Checks that the social media buttons stay hidden until remote data switches promotion on, and
 * that each one then opens its own link. The manager holds the remote state and the buttons look
 * at it: once at the start, then again after 7.5 s as long as a recheck is still due. Most of the
 * timing therefore depends on whether data arrives before or after one of these looks. Opened
 * links are recorded by the application and have to be cleared before a test compares them.
 */
#include "services/engagement/social_media_manager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/app/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "scenes/scene_registry.h"
#include "services/engagement/social_media_btns.h"
#include "support/world.h"

namespace game {
namespace {

using engine::Application;

// The three links differ, so a button opening another profile's link would be caught.
const SocialMediaMetaData kRemoteOn{.SocialPromotionIsON = true,
                                    .YoutubeChannelLink = "https://video.example.org/studio",
                                    .DiscordServerLink = "https://chat.example.org/invite",
                                    .TwitterProfileLink = "https://posts.example.org/studio"};

// The manager (when asked for) and one button per profile, in profile order.
class SocialRun {
 public:
  explicit SocialRun(bool withManager = true, bool autoCheck = true) {
    // The record of opened links is shared by the whole application and may still hold entries
    // from an earlier test.
    Application::ClearOpenedUrls();
    world.engine().BuildSceneNow(
        "Social",
        [&](engine::Scene& scene) {
          if (withManager) scene.CreateGameObject("Manager").AddComponent<SocialMediaManager>();
          for (auto profile :
               {ButtonProfile::YOUTUBE, ButtonProfile::DISCORD, ButtonProfile::TWITTER}) {
            engine::GameObject& go = scene.CreateGameObject("Button");
            go.AddComponent<engine::Image>();
            buttons.emplace_back(&go.AddComponent<engine::Button>());
            auto& social = go.AddComponent<SocialMediaBtns>();
            // Profile and auto check are set while the scene is being built, so they are in place
            // for the button's first look in the Step below.
            social._buttonProfile = profile;
            social._activateAutoCheck = autoCheck;
          }
        },
        1);
    world.Step();
  }

  // Shown means both of its components are on.
  int ShownCount() const {
    // The count follows the button component, and an image that disagrees with its button fails
    // the test on the spot.
    int shown = 0;
    for (const auto& b : buttons) {
      const bool on = b->enabled();
      EXPECT_EQ(b->gameObject().GetComponent<engine::Image>()->enabled(), on);
      shown += on ? 1 : 0;
    }
    return shown;
  }

  test::World world;
  std::vector<engine::Ref<engine::Button>> buttons;
};

TEST(SocialLinks, RemoteOnShowsEachButtonWithinOneRecheckAndOpensItsOwnLink) {
  SocialRun run;
  EXPECT_EQ(run.ShownCount(), 0);
  run.world.StepSeconds(3);
  SocialMediaManager::instance->AfterMetadataGrabbing(kRemoteOn);
  // 3 + 4.4 s is 7.4 s, just before the recheck at 7.5 s; another 0.2 s passes it.
  run.world.StepSeconds(4.4);
  EXPECT_EQ(run.ShownCount(), 0) << "the next check is 7.5 s after the first";
  run.world.StepSeconds(0.2);
  ASSERT_EQ(run.ShownCount(), 3);

  // Switching on a button that is already on must not add a second listener, or its link would
  // open twice.
  run.buttons[1]->gameObject().GetComponent<SocialMediaBtns>()->ControlBtnState(true);
  for (const auto& b : run.buttons) {
    EXPECT_EQ(b->onClick.listenerCount(), 1u);
    b->Click();
  }
  EXPECT_EQ(Application::OpenedUrls(),
            (std::vector<std::string>{kRemoteOn.YoutubeChannelLink, kRemoteOn.DiscordServerLink,
                                      kRemoteOn.TwitterProfileLink}));
}

TEST(SocialLinks, ButtonsStayHiddenForGoodWithoutAnOnState) {
  struct Case {
    const char* name;
    bool withManager;
    bool autoCheck;
    bool fetchFails;
  };
  const Case cases[] = {{"fetch failed", true, true, true},
                        {"remote off", true, true, false},
                        {"no manager", false, true, false},
                        {"auto check off", true, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SocialRun run(c.withManager, c.autoCheck);
    if (!c.withManager) {
      // Added after the buttons took their first look, so they have already found no manager.
      run.world.Create("Late manager").AddComponent<SocialMediaManager>();
    }
    SocialMediaMetaData off = kRemoteOn;
    off.SocialPromotionIsON = false;
    if (c.fetchFails) {
      SocialMediaManager::instance->OnMetaDataGrabFail();
    } else {
      // The late manager is given the on state, so only its absence at the start can keep the
      // buttons hidden.
      SocialMediaManager::instance->AfterMetadataGrabbing(c.withManager ? off : kRemoteOn);
    }
    // 8 s takes in the recheck at 7.5 s, which sees the off state and ends the looking. The later
    // 16 s would hold two more intervals.
    run.world.StepSeconds(8);
    EXPECT_EQ(run.ShownCount(), 0);
    // A later change is not looked at again.
    SocialMediaManager::instance->AfterMetadataGrabbing(kRemoteOn);
    run.world.StepSeconds(16);
    EXPECT_EQ(run.ShownCount(), 0);
  }
}

TEST(SocialLinks, TheMainMenuButtonsOpenTheRemoteLinks) {
  test::World world;
  Application::ClearOpenedUrls();
  // Starting offline keeps remote data from arriving by itself, so the button is still hidden
  // after 16 s.
  Application::SetInternetReachability(engine::NetworkReachability::NotReachable);
  RegisterScenes();
  world.engine().LoadSceneNow(kConsentScene);
  world.StepSeconds(16);
  engine::GameObject* discord = engine::GameObject::Find("Discord Button");
  ASSERT_NE(discord, nullptr);
  EXPECT_FALSE(discord->GetComponent<engine::Button>()->enabled());
  SocialMediaManager::instance->AfterMetadataGrabbing(kRemoteOn);
  // One full interval contains a recheck wherever in its cycle the button happens to be.
  world.StepSeconds(7.5);
  discord->GetComponent<engine::Button>()->Click();
  EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{kRemoteOn.DiscordServerLink});
  // Reachability outlives this world, so it is put back for the tests that follow.
  Application::SetInternetReachability(engine::NetworkReachability::ReachableViaLocalArea);
}

}  // namespace
}  // namespace game
