/*
 * Follows the promotion of one game from remote data to a clickable widget. The test hands
 * metadata to the manager, which downloads the icon from the loopback server and stores it; the
 * widget then reads the stored file and shows its content without a scene reload. Network answers
 * need Settle, while retry and display times need StepSeconds, so most tests use both in turn.
 * Platform, reachability and time scale are process-wide settings, which is why the tests put them
 * back.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/game_object.h"
#include "platform/engine/scene.h"
#include "platform/engine/time.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "promo_fixture.h"
#include "services/promotion/one_game_promo_manager.h"
#include "services/promotion/one_game_promo_widget.h"

namespace game {
namespace {

using engine::GameObject;
using engine::NetworkReachability;
using engine::Ref;
using testing::PromoRun;

// The manager and a widget whose content is a child of its object.
class OneGameRun : public PromoRun {
 public:
  explicit OneGameRun(bool limitedTime = false) {
    world.engine().BuildSceneNow("Menu", [&](engine::Scene& scene) {
      scene.CreateGameObject("OneGamePromoManager").AddComponent<OneGamePromoManager>();
      GameObject& holder = scene.CreateGameObject("One Game Promo");
      GameObject& content = GameObject::Create("Content", &holder.transform());
      widget = &holder.AddComponent<OneGamePromoWidget>();
      widget->_contentObj = &content;
      widget->_chapTwoPromoImg =
          &GameObject::Create("Icon", &content.transform()).AddComponent<engine::Image>();
      widget->_tilteText =
          &GameObject::Create("Title", &content.transform()).AddComponent<engine::Text>();
      GameObject& cta = GameObject::Create("CTA", &content.transform());
      widget->_CTAImage = &cta.AddComponent<engine::Image>();
      widget->_realCTAButton = &cta.AddComponent<engine::Button>();
      // The sprites have no picture here; their names are enough to tell which of the two was
      // chosen.
      widget->_androidCTASprite.name = "android";
      widget->_iOSCTASprite.name = "ios";
      // Has to be set before the first frame below, as the widget begins its work there.
      widget->_showForALimitedTime = limitedTime;
    });
    world.Step();
    // Serving the icon after the first frame is early enough, because no request goes out until a
    // test passes in metadata.
    Serve("/icon.png", {200, SamplePng("one_game_icon.png")});
  }

  OneGamePromoManager& manager() { return *OneGamePromoManager::instance; }
  // Builds metadata whose icon address points at this run's own server. The store link is a fixed
  // text that is compared but not fetched.
  OneGamePromoMetaData Remote(bool on, const std::string& icon = "/icon.png") {
    return {on, server.Url(icon), "https://example.com/store/chapter-two", "Chapter two is out"};
  }
  bool ContentShown() const { return widget->_contentObj->activeSelf(); }

  Ref<OneGamePromoWidget> widget;
};

TEST(OneGamePromo, StoresTheIconAndShowsTheWidgetWithoutASceneReload) {
  OneGameRun run;
  run.world.StepSeconds(3);
  EXPECT_FALSE(run.ContentShown());
  // The button picture is already chosen while the content is still hidden and no metadata has
  // arrived.
  EXPECT_EQ(run.widget->_CTAImage->sprite.name, "android");

  run.manager().AfterMetadataGrabbing(run.Remote(true));
  // The title is available at once, before the icon has been downloaded.
  EXPECT_EQ(run.manager().PromoTitleText(), "Chapter two is out");
  // Two rounds are enough for a single download: one to deliver the answer, one for the waiting
  // routine to store it.
  run.Settle(2);
  ASSERT_TRUE(run.manager().HasGrabbedTexture());
  // Both files are decoded and compared by pixels, so the stored file need not have the same bytes
  // as the served one.
  auto stored = engine::ImageCodec::Decode(run.StoredBytes("OneGamePromIcon"));
  auto served =
      engine::ImageCodec::Decode(testing::Bytes(PromoRun::SamplePng("one_game_icon.png")));
  // Both results are dereferenced below, so the test has to stop here if either failed to decode.
  ASSERT_TRUE(stored && served);
  EXPECT_EQ(stored->rgba, served->rgba);

  run.world.StepSeconds(1.5);
  ASSERT_TRUE(run.ContentShown());
  EXPECT_EQ(run.widget->_tilteText->text, "Chapter two is out");
  EXPECT_EQ(run.widget->_chapTwoPromoImg->sprite.texture->width, served->width);
  EXPECT_EQ(run.widget->_realCTAButton->onClick.listenerCount(), 1u);
  run.widget->_realCTAButton->Click();
  EXPECT_EQ(engine::Application::OpenedUrls(),
            std::vector<std::string>{"https://example.com/store/chapter-two"});
  // Longer than the 30 s after which a limited showing ends.
  run.world.StepSeconds(40);
  EXPECT_TRUE(run.ContentShown()) << "shown for good";
}

TEST(OneGamePromo, IconDownloadIsRetriedEvery15SecondsWhileTheSwitchIsOn) {
  // `first` is what the server answers at the first attempt; `offline` cuts the reachability
  // instead, and the route then plays no part.
  struct Case {
    const char* name;
    PromoRun::Route first;
    bool offline;
  };
  // Four ways for the first attempt to fail. The third hangs until the client times out, and the
  // last is a successful answer whose body is no picture, which must count as a failure too.
  const Case cases[] = {{"offline", {200, ""}, true},
                        {"protocol error", {500, ""}, false},
                        {"connection error", {200, "", true}, false},
                        {"no image", {200, "not a picture"}, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OneGameRun run;
    // Keeps the working route set up by the constructor, to be put back before the retry.
    const PromoRun::Route good = run.routes["/icon.png"];
    run.Serve("/icon.png", c.first);
    if (c.offline) engine::Application::SetInternetReachability(NetworkReachability::NotReachable);
    run.manager().AfterMetadataGrabbing(run.Remote(true));
    run.Settle(2);
    // When offline, the attempt fails without a request reaching the server, so the count stays at
    // 0.
    EXPECT_EQ(run.RequestCount("/icon.png"), c.offline ? 0u : 1u);
    // Network and route are repaired at once, yet the manager keeps to its waiting time: nothing
    // at 14.8 s, a new attempt by 15.1 s.
    engine::Application::SetInternetReachability(NetworkReachability::ReachableViaLocalArea);
    run.Serve("/icon.png", good);
    run.world.StepSeconds(14.8);
    EXPECT_FALSE(run.manager().HasGrabbedTexture());
    EXPECT_EQ(run.RequestCount("/icon.png"), c.offline ? 0u : 1u);
    run.world.StepSeconds(0.3);
    run.Settle(2);
    EXPECT_TRUE(run.manager().HasGrabbedTexture());
    run.world.StepSeconds(1.1);
    EXPECT_TRUE(run.ContentShown());
  }
}

TEST(OneGamePromo, NoRemoteDataOrASwitchTurnedOffStopsEverything) {
  {
    OneGameRun run;
    run.Serve("/icon.png", {500, ""});
    run.manager().AfterMetadataGrabbing(run.Remote(true));
    run.Settle(2);
    // Turned off while the retry is pending. The 40 s that follow would have room for attempts at
    // 15 and 30 s, but the count stays at 1.
    run.manager()._promoteChapterTwoIsON = false;
    run.world.StepSeconds(40);
    EXPECT_EQ(run.RequestCount("/icon.png"), 1u) << "no retry once the switch is off";
  }
  OneGameRun run;
  // After a failed metadata download the switch is off and the link empty, so neither the widget
  // nor the network sees any activity.
  run.manager().OnMetaDataGrabFail();
  EXPECT_FALSE(run.manager().PromoteChapterTwoIsON());
  EXPECT_TRUE(run.manager().TargetAppStoreLink().empty());
  run.world.StepSeconds(30);
  EXPECT_FALSE(run.ContentShown());
  EXPECT_TRUE(run.Requested().empty());
}

TEST(OneGamePromo, AnUnreadableStoredIconLeavesTheWidgetHidden) {
  OneGameRun run;
  run.manager().AfterMetadataGrabbing(run.Remote(true));
  run.Settle(2);
  // Overwrites the icon after the manager has stored it and before the widget has shown it, so the
  // widget meets a file that exists but cannot be decoded.
  run.Store("OneGamePromIcon", "damaged");
  run.world.StepSeconds(5);
  EXPECT_FALSE(run.ContentShown());
}

TEST(OneGamePromo, ALimitedShowingEndsAfter30SecondsOfRealTimeAlsoWhilePaused) {
  OneGameRun run(true);
  run.manager().AfterMetadataGrabbing(run.Remote(true));
  run.Settle(2);
  // Steps frame by frame and stops at the first frame with content, so the 30 s are measured from
  // the showing to within one frame. The limit of 100 frames keeps a failure from looping forever.
  for (int i = 0; i < 100 && !run.ContentShown(); ++i) run.world.Step();
  ASSERT_TRUE(run.ContentShown());
  // Stops scaled time. The content still goes between 29.9 and 30.1 s, so the wait runs on real
  // time.
  engine::Time::timeScale = 0;
  run.world.StepSeconds(29.9);
  EXPECT_TRUE(run.ContentShown());
  run.world.StepSeconds(0.2);
  EXPECT_FALSE(run.ContentShown());
  // The time scale is static and would otherwise stay at 0 for the tests that follow.
  engine::Time::timeScale = 1;
}

TEST(OneGamePromo, TheCallToActionPictureFollowsThePlatform) {
  // Set before the run is built, because the picture is chosen by the end of the first frame.
  engine::Application::SetPlatform(engine::RuntimePlatform::IPhone);
  {
    OneGameRun run;
    EXPECT_EQ(run.widget->_CTAImage->sprite.name, "ios");
  }
  engine::Application::SetPlatform(engine::RuntimePlatform::Android);
  OneGameRun run;
  EXPECT_EQ(run.widget->_CTAImage->sprite.name, "android");
}

}  // namespace
}  // namespace game
