/*
 * Checks that the first manager registered through SetUpSingleton outlives its scene, while later
 * copies are refused and removed. Registered objects can also be found by a base type, and a
 * destroyed one makes room for the next.
 */
#include "services/common/set_up_singleton.h"

#include <gtest/gtest.h>

#include "platform/engine/scene.h"
#include "support/world.h"

namespace game {
namespace {

// An unrelated second base: finding the manager through it shows that the lookup is not tied to
// the exact class.
class Greeter {
 public:
  virtual ~Greeter() = default;
};

class PersistentManager : public engine::Behaviour, public Greeter {
 public:
  static inline engine::Ref<PersistentManager> instance;
  static inline int starts = 0;
  static inline int refused = 0;
  bool registered = false;
  void Awake() override {
    registered = SetUpSingleton(*this, instance);
    refused += !registered;
  }
  void Start() override { ++starts; }
};

void BuildSceneWithManager(engine::Scene& scene) {
  scene.CreateGameObject("Manager").AddComponent<PersistentManager>();
}

class SetUpSingletonTest : public ::testing::Test {
 protected:
  // The counters are static and keep their values between tests, so each test starts by clearing
  // them.
  SetUpSingletonTest() { PersistentManager::starts = PersistentManager::refused = 0; }
  test::World world;
};

TEST_F(SetUpSingletonTest, TheFirstInstanceSurvivesAndLaterCopiesVanish) {
  world.engine().BuildSceneNow("First", BuildSceneWithManager, 0);
  PersistentManager* first = PersistentManager::instance.get();
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(first->registered);
  world.Step();

  world.engine().BuildSceneNow("Second", BuildSceneWithManager, 1);
  world.Step();
  EXPECT_EQ(PersistentManager::instance.get(), first);
  EXPECT_EQ(PersistentManager::refused, 1);
  // Empty for two reasons: the copy was destroyed with its object, and the surviving manager does
  // not belong to this scene.
  EXPECT_TRUE(world.engine().activeScene().objects().empty()) << "the copy's object stays";
  // The refused copy is gone before its Start would run.
  EXPECT_EQ(PersistentManager::starts, 1);
  EXPECT_EQ(PersistentSingletons::Find<Greeter>(), first);
}

TEST_F(SetUpSingletonTest, AFieldWhoseObjectIsGoneCountsAsEmpty) {
  world.engine().BuildSceneNow("First", BuildSceneWithManager, 0);
  engine::Destroy(PersistentManager::instance->gameObject());
  world.Step();
  // Nobody has cleared the field; the reference reads as empty because its object was destroyed.
  EXPECT_FALSE(PersistentManager::instance);
  EXPECT_EQ(PersistentSingletons::Find<Greeter>(), nullptr);

  world.engine().BuildSceneNow("Again", BuildSceneWithManager, 0);
  ASSERT_TRUE(PersistentManager::instance);
  EXPECT_TRUE(PersistentManager::instance->registered);
}

}  // namespace
}  // namespace game
