/*
 * Drives the consent SDK through status updates and its two forms, with failures and region set on
 * the SDK beforehand. Answers arrive on the SDK's own thread, so tests wait for it to go idle
 * before reading them. A form also needs the player: tests press its buttons by name, and just
 * then does the answer follow. An update has to come first, since it decides whether a form is
 * required.
 */
#include "platform/sdk/consent_sdk.h"

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <thread>

#include "platform/engine/game_object.h"
#include "platform/ui/button.h"
#include "support/world.h"

namespace engine {
namespace {

// What one answer brought, and the thread it came on.
struct Answer {
  // Raised last in the callback, after the plain fields are written, so a thread that sees the new
  // count also sees the error and thread id.
  std::atomic<int> count{0};
  std::optional<ConsentError> error;
  std::thread::id thread;

  ConsentErrorCallback Callback() {
    // The callback holds a pointer to this object, so an Answer must stay in place and alive until
    // the SDK is idle.
    return [this](const std::optional<ConsentError>& e) {
      error = e;
      thread = std::this_thread::get_id();
      ++count;
    };
  }
};

class ConsentSdkTest : public ::testing::Test {
 protected:
  ConsentSdk& sdk() { return ConsentSdk::Current(); }
  void Settle() {
    // A failed assertion leaves this helper but not the test that called it.
    ASSERT_TRUE(sdk().WaitForIdle());
    world.Step();
  }
  void Press(const char* name) {
    GameObject* go = GameObject::Find(name);
    ASSERT_NE(go, nullptr) << name;
    go->GetComponent<Button>()->Click();
  }

  test::World world;
};

TEST_F(ConsentSdkTest, UpdateAnswersOnItsOwnThreadWithTheRegionsStatus) {
  struct Case {
    bool inRegion;
    PrivacyOptionsRequirementStatus requirement;
    ConsentStatus status;
  };
  for (const Case& c :
       {Case{false, PrivacyOptionsRequirementStatus::NotRequired, ConsentStatus::NotRequired},
        Case{true, PrivacyOptionsRequirementStatus::Required, ConsentStatus::Required}}) {
    test::World fresh;
    // Fetched after the new world is made, so it is that engine's SDK. The Unknown status below
    // shows that nothing carries over between the cases.
    ConsentSdk& s = ConsentSdk::Current();
    EXPECT_EQ(s.GetConsentStatus(), ConsentStatus::Unknown);
    s.inConsentRegion = c.inRegion;
    Answer answer;
    s.Update({}, answer.Callback());
    ASSERT_TRUE(s.WaitForIdle());
    EXPECT_EQ(answer.count, 1);
    EXPECT_FALSE(answer.error);
    EXPECT_NE(answer.thread, std::this_thread::get_id());
    EXPECT_EQ(s.GetPrivacyOptionsRequirementStatus(), c.requirement);
    EXPECT_EQ(s.GetConsentStatus(), c.status);
  }
}

TEST_F(ConsentSdkTest, FailedUpdateLeavesTheStatusUnknown) {
  // Has to be set before the call that is to fail.
  sdk().updateError = ConsentError{7, "offline"};
  Answer answer;
  sdk().Update({}, answer.Callback());
  ASSERT_TRUE(sdk().WaitForIdle());
  ASSERT_TRUE(answer.error);
  EXPECT_EQ(answer.error->code, 7);
  EXPECT_EQ(sdk().GetPrivacyOptionsRequirementStatus(), PrivacyOptionsRequirementStatus::Unknown);
}

TEST_F(ConsentSdkTest, ConsentFormWaitsForTheChoiceAndIsNotShownOnceObtained) {
  sdk().inConsentRegion = true;
  // An empty callback is accepted where just the resulting status matters.
  sdk().Update({}, {});
  ASSERT_TRUE(sdk().WaitForIdle());

  Answer answer;
  sdk().LoadAndShowConsentFormIfRequired(answer.Callback());
  // The form is up as soon as the call returns, with no frame in between.
  ASSERT_NE(sdk().form(), nullptr);
  // An open form does not count as pending work: the wait succeeds while the answer is still held
  // back.
  Settle();
  EXPECT_EQ(answer.count, 0) << "the form waits for the player";
  Press("Consent Form Decline");
  Settle();
  EXPECT_EQ(answer.count, 1);
  EXPECT_FALSE(answer.error);
  EXPECT_NE(answer.thread, std::this_thread::get_id());
  // Declining is a choice too, so consent counts as obtained and the form is not needed again.
  EXPECT_EQ(sdk().GetConsentStatus(), ConsentStatus::Obtained);
  EXPECT_EQ(sdk().form(), nullptr);

  Answer again;
  sdk().LoadAndShowConsentFormIfRequired(again.Callback());
  EXPECT_EQ(sdk().form(), nullptr);
  ASSERT_TRUE(sdk().WaitForIdle());
  EXPECT_EQ(again.count, 1);
  // The second request is counted even though it was answered without a form.
  EXPECT_EQ(sdk().formRequests, 2);
}

TEST_F(ConsentSdkTest, FormFailuresAnswerWithTheirError) {
  sdk().inConsentRegion = true;
  sdk().Update({}, {});
  ASSERT_TRUE(sdk().WaitForIdle());
  // Set after the update has succeeded, so the failure belongs to the form alone.
  sdk().formError = ConsentError{3, "no form"};
  Answer form;
  sdk().LoadAndShowConsentFormIfRequired(form.Callback());
  EXPECT_EQ(sdk().form(), nullptr);

  sdk().privacyOptionsError = ConsentError{4, "no options"};
  Answer options;
  sdk().ShowPrivacyOptionsForm(options.Callback());
  ASSERT_TRUE(sdk().WaitForIdle());
  ASSERT_TRUE(form.error && options.error);
  EXPECT_EQ(form.error->code, 3);
  EXPECT_EQ(options.error->code, 4);
}

TEST_F(ConsentSdkTest, PrivacyOptionsFormIsShownOnlyWhereRequired) {
  Answer outside;
  sdk().ShowPrivacyOptionsForm(outside.Callback());
  ASSERT_TRUE(sdk().WaitForIdle());
  // No update has run here, so the form is not known to be required and the request is answered
  // with an error. It still counts towards the two requests at the end.
  EXPECT_TRUE(outside.error);

  sdk().inConsentRegion = true;
  sdk().Update({}, {});
  ASSERT_TRUE(sdk().WaitForIdle());
  Answer inside;
  sdk().ShowPrivacyOptionsForm(inside.Callback());
  Press("Consent Form Accept");
  ASSERT_TRUE(sdk().WaitForIdle());
  EXPECT_EQ(inside.count, 1);
  EXPECT_FALSE(inside.error);
  EXPECT_EQ(sdk().privacyOptionsRequests, 2);
}

}  // namespace
}  // namespace engine
