/*
 * Opens the rating dialog on each platform, presses its buttons by object name and checks which
 * store page was opened. The popup is a shared instance, and the platform and the list of opened
 * addresses are static, so the fixture resets the latter two around each test. After a press the
 * world is stepped before the dialog is expected to be gone.
 */
#include "platform/sdk/rating_popup.h"

#include <gtest/gtest.h>

#include "platform/app/application.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"
#include "platform/ui/button.h"
#include "support/world.h"

namespace {

using engine::Application;
using engine::GameObject;
using engine::RatingPopup;
using engine::RuntimePlatform;

class RatingPopupTest : public ::testing::Test {
 protected:
  RatingPopupTest() { Application::ClearOpenedUrls(); }
  ~RatingPopupTest() override {
    Application::SetPlatform(RuntimePlatform::Android);
    Application::ClearOpenedUrls();
  }

  // A missing button ends this helper before the null pointer is used, but the calling test
  // carries on.
  static void Press(const char* name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    go->GetComponent<engine::Button>()->Click();
  }

  test::World world;
};

TEST_F(RatingPopupTest, RateNowOpensTheStorePageOfThePlatformAndCloses) {
  struct Case {
    RuntimePlatform platform;
    const char* page;
  };
  const Case cases[] = {
      {RuntimePlatform::Android, "market://details?id=com.example.houseofcries"},
      {RuntimePlatform::IPhone, "itms-apps://apps.example.com/app/id4711"},
  };
  RatingPopup::SharedInstance().iOSAppId = "4711";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    Application::ClearOpenedUrls();
    Application::SetPlatform(c.platform);
    RatingPopup::SharedInstance().ShowRatingDialog();
    // The second call finds a dialog already open and must add nothing: four calls over two
    // platforms leave dialogsShown at 2.
    RatingPopup::SharedInstance().ShowRatingDialog();
    EXPECT_EQ(world.engine().persistentScene().GetRootGameObjects().size(), 1u)
        << "one dialog at a time, kept across scene loads";
    Press("Rating Pop-up Rate Button");
    world.Step();
    EXPECT_EQ(Application::OpenedUrls(), std::vector<std::string>{c.page});
    EXPECT_FALSE(RatingPopup::SharedInstance().dialog);
  }
  EXPECT_EQ(RatingPopup::SharedInstance().dialogsShown, 2);
}

TEST_F(RatingPopupTest, LaterOnlyClosesAndAnUnconfiguredStoreShowsNothing) {
  RatingPopup::SharedInstance().ShowRatingDialog();
  Press("Rating Pop-up Later Button");
  world.Step();
  EXPECT_FALSE(RatingPopup::SharedInstance().dialog);
  EXPECT_TRUE(Application::OpenedUrls().empty());

  // No iOSAppId is set in this test, so the call only logs and the count stays at 1 from the first
  // dialog.
  Application::SetPlatform(RuntimePlatform::IPhone);
  RatingPopup::SharedInstance().ShowRatingDialog();
  EXPECT_FALSE(RatingPopup::SharedInstance().dialog);
  EXPECT_TRUE(engine::Log::Contains("rating pop-up: no store identifier"));
  EXPECT_EQ(RatingPopup::SharedInstance().dialogsShown, 1);
}

}  // namespace
