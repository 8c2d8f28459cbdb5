/*
 * Pins down the life of objects and behaviours: when they wake, start, update and are destroyed,
 * how lookups walk the hierarchy, and what survives a scene load. Recorders write "label.Phase"
 * entries to a journal that belongs to the test, which clears it to look at one stretch of time.
 * Much of this rests on the same rule: destruction and scene loads are requested at once but
 * carried out at the end of the frame.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/log.h"
#include "support/world.h"
#include "tests/platform/engine/recorder.h"

namespace {

using engine::GameObject;
using engine::Ref;
using test::Recorder;

// Compares whole entries, so the label must be part of the text, as in "child.Start".
int Count(const std::vector<std::string>& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Two empty types let the lookup tests tell a match by type from a match by place.
class Marker : public engine::Behaviour {};
class OtherMarker : public engine::Behaviour {};

TEST(ObjectModel, RefReadsEmptyOnlyAfterTheEndOfFrameDestruction) {
  test::World world;
  GameObject& go = world.Create("box");
  Ref<GameObject> ref(&go);
  Ref<Marker> marker(&go.AddComponent<Marker>());
  // Only marks the object. References stay valid until the step below ends the frame, so code
  // after the call can go on using it.
  engine::Destroy(go);
  EXPECT_TRUE(ref);  // the caller goes on with the object intact
  EXPECT_EQ(ref->name, "box");
  world.Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(marker);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_TRUE(ref == Ref<GameObject>());
  // Reading through an emptied reference throws a defined error instead of touching an object that
  // is gone.
  EXPECT_THROW((void)ref->name, engine::MissingReferenceError);
}

TEST(ObjectModel, LookupsFollowTheHierarchyAndSkipInactiveUnlessAsked) {
  test::World world;
  GameObject& root = world.Create("root");
  GameObject& a = world.Create("a", &root.transform());
  GameObject& b = world.Create("b", &a.transform());
  GameObject& hidden = world.Create("hidden", &root.transform());
  auto& inB = b.AddComponent<Marker>();
  auto& inHidden = hidden.AddComponent<Marker>();
  auto& inRoot = root.AddComponent<OtherMarker>();
  // The tree is root with a and hidden below it, and b below a. Hiding comes after the markers are
  // added, so only the lookups are affected.
  hidden.SetActive(false);

  // Finds the component two levels up, passing a, which has none.
  EXPECT_EQ(b.GetComponentInParent<OtherMarker>(), &inRoot);
  EXPECT_EQ(root.GetComponentInChildren<Marker>(), &inB);
  EXPECT_EQ(root.GetComponentsInChildren<Marker>().size(), 1u);
  auto all = root.GetComponentsInChildren<Marker>(true);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], &inB);  // hierarchy order
  EXPECT_EQ(all[1], &inHidden);
  // The plain lookup checks the object itself and doesn't go down to its children.
  EXPECT_EQ(root.GetComponent<Marker>(), nullptr);
  // The path starts below the object asked, so "root" isn't part of it.
  EXPECT_EQ(root.transform().Find("a/b"), &b.transform());
}

TEST(ObjectModel, SceneLoadAwakesEveryObjectBeforeAnyStart) {
  test::World world;
  std::vector<std::string> journal;
  world.engine().BuildSceneNow("fixture", [&](engine::Scene& scene) {
    test::AddRecorder(scene.CreateGameObject("a"), journal, "a");
    test::AddRecorder(scene.CreateGameObject("b"), journal, "b");
    GameObject& off = scene.CreateGameObject("off");
    test::AddRecorder(off, journal, "off");
    // Awake waits until the builder has returned, so switching the object off here is early enough
    // to keep it out of the journal.
    off.SetActive(false);
  });
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
  journal.clear();
  world.Step();
  // Both starts come before either update, so an Update can rely on its neighbours having started.
  EXPECT_EQ(journal, (std::vector<std::string>{"a.Start", "b.Start", "a.Update", "b.Update",
                                               "a.LateUpdate", "b.LateUpdate"}));
}

TEST(ObjectModel, SetActiveRunsAwakeAndOnEnableInsideTheCall) {
  test::World world;
  std::vector<std::string> journal;
  GameObject& parent = world.Create("parent");
  GameObject& child = world.Create("child", &parent.transform());
  // Hidden before the recorder is added, so the component arrives in an inactive hierarchy and its
  // Awake is held back.
  parent.SetActive(false);
  test::AddRecorder(child, journal, "child");
  EXPECT_TRUE(journal.empty());  // hidden: no Awake yet

  parent.SetActive(true);
  EXPECT_EQ(journal, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(journal.back(), "child.OnDisable");
  EXPECT_FALSE(child.activeInHierarchy());
  // The child's own flag stays on while its parent hides it; that is why showing the parent again
  // brings the child back.
  EXPECT_TRUE(child.activeSelf());

  journal.clear();
  world.Step();
  EXPECT_TRUE(journal.empty());  // hidden objects get no Update
  parent.SetActive(true);
  world.Step();
  // Awake isn't repeated when the object is shown again, whereas Start had been waiting for its
  // first visible frame.
  EXPECT_EQ(Count(journal, "child.Awake"), 0);
  EXPECT_EQ(Count(journal, "child.Start"), 1);
  EXPECT_EQ(Count(journal, "child.Update"), 1);
}

TEST(ObjectModel, DisabledBehaviourGetsNoUpdateAndEnablingRunsOnEnable) {
  test::World world;
  std::vector<std::string> journal;
  auto& r = test::AddRecorder(world.Create("x"), journal, "x");
  r.SetEnabled(false);
  world.Step();
  EXPECT_EQ(Count(journal, "x.Update"), 0);
  // Start is put off along with Update and runs in the first frame after enabling, as the counts
  // below show.
  EXPECT_EQ(Count(journal, "x.Start"), 0);
  r.SetEnabled(true);
  world.Step();
  EXPECT_EQ(Count(journal, "x.OnDisable"), 1);
  EXPECT_EQ(Count(journal, "x.OnEnable"), 1);  // the first one ran before the journal was set
  EXPECT_EQ(Count(journal, "x.Start"), 1);
  EXPECT_EQ(Count(journal, "x.Update"), 1);
}

// A second copy destroys itself in Awake, as persistent managers do.
class SelfRemovingCopy : public Recorder {
 public:
  // Static, so it outlasts a world; the test resets it before building its scenes.
  static inline Ref<SelfRemovingCopy> instance;
  void Awake() override {
    Recorder::Awake();
    if (instance) {
      // Returning here leaves instance pointing at the first manager. The copy itself goes at the
      // end of the frame.
      engine::Destroy(gameObject());
      return;
    }
    instance = this;
    engine::DontDestroyOnLoad(gameObject());
  }
};

TEST(ObjectModel, CopyDestroyedInItsAwakeNeverStartsAndPersistentOneSurvivesLoads) {
  test::World world;
  std::vector<std::string> journal;
  SelfRemovingCopy::instance.reset();
  auto build = [&](engine::Scene& scene) {
    auto& c = scene.CreateGameObject("manager").AddComponent<SelfRemovingCopy>();
    c.journal = &journal;
    // The journal's length gives each manager its own label: the first is built with an empty
    // journal and becomes "m0", the second finds entries already written.
    c.label = "m" + std::to_string(journal.size());
    test::AddRecorder(scene.CreateGameObject("local"), journal, "local");
  };
  engine::SceneManager::RegisterScene(90, "first", build);
  engine::SceneManager::RegisterScene(91, "second", build);
  world.engine().LoadSceneNow(90);
  world.Step();
  Ref<SelfRemovingCopy> first = SelfRemovingCopy::instance;
  ASSERT_TRUE(first);
  // DontDestroyOnLoad has moved the manager out of the loaded scene, which is what lets it survive
  // the next load.
  EXPECT_EQ(&first->gameObject().scene(), &world.engine().persistentScene());

  journal.clear();
  engine::SceneManager::LoadScene(91);
  EXPECT_EQ(world.engine().activeScene().buildIndex(), 90);  // only at the end of the frame
  world.Step();
  EXPECT_EQ(world.engine().activeScene().buildIndex(), 91);
  EXPECT_EQ(SelfRemovingCopy::instance, first);
  EXPECT_EQ(Count(journal, "local.OnDestroy"), 1);  // the old scene's object
  world.Step();
  // One update in the frame that asked for the load and one in the frame after it.
  EXPECT_EQ(Count(journal, first->label + ".Update"), 2);
  // The copy of the second scene woke, destroyed itself and never started.
  const int copies = static_cast<int>(std::count_if(journal.begin(), journal.end(), [&](auto& e) {
    return e.ends_with(".Start") && !e.starts_with("local");
  }));
  EXPECT_EQ(copies, 0);
  // Only "local" is left at the root: the copy is destroyed and the first manager lives in the
  // persistent scene.
  EXPECT_EQ(world.engine().activeScene().GetRootGameObjects().size(), 1u);
}

TEST(ObjectModel, DestroyRunsDisableAndDestroyForTheWholeSubtreeOnce) {
  test::World world;
  std::vector<std::string> journal;
  GameObject& parent = world.Create("parent");
  GameObject& child = world.Create("child", &parent.transform());
  test::AddRecorder(parent, journal, "p");
  test::AddRecorder(child, journal, "c");
  engine::Destroy(parent);
  // Asking twice for the parent and once more for a child already covered by it must still give
  // one OnDestroy each.
  engine::Destroy(parent);
  engine::Destroy(child);
  world.Step();
  EXPECT_EQ(Count(journal, "p.OnDestroy"), 1);
  EXPECT_EQ(Count(journal, "c.OnDestroy"), 1);
  EXPECT_EQ(Count(journal, "c.OnDisable"), 1);
  EXPECT_TRUE(world.engine().activeScene().objects().empty());
}

TEST(ObjectModel, DestroyingAComponentLeavesTheObject) {
  test::World world;
  GameObject& go = world.Create("x");
  Ref<Marker> m(&go.AddComponent<Marker>());
  engine::Destroy(*m);
  world.Step();
  EXPECT_FALSE(m);
  EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
  // Only the component goes; its object stays alive and usable.
  EXPECT_FALSE(go.IsDestroyed());
}

class Thrower : public engine::Behaviour {
 public:
  int updates = 0;
  void Update() override {
    ++updates;
    throw std::runtime_error("boom");
  }
};

TEST(ObjectModel, AnEscapingErrorIsLoggedAndTheFrameGoesOn) {
  test::World world;
  // Created before the recorder, so an error that broke off the frame would cost the recorder its
  // update.
  auto& thrower = world.Create("t").AddComponent<Thrower>();
  std::vector<std::string> journal;
  test::AddRecorder(world.Create("r"), journal, "r");
  world.Step(2);
  // Two updates in two frames show that throwing doesn't switch the behaviour off.
  EXPECT_EQ(thrower.updates, 2);
  EXPECT_EQ(Count(journal, "r.Update"), 2);
  EXPECT_TRUE(engine::Log::Contains("boom"));
}

TEST(ObjectModel, AnInnerEngineRunsInPlaceOfTheOuterUntilItEnds) {
  test::World outer;
  {
    test::World inner;
    // The newest engine is the current one. When the block ends, the outer engine takes its place
    // again.
    EXPECT_EQ(&engine::Engine::Current(), &inner.engine());
  }
  EXPECT_EQ(&engine::Engine::Current(), &outer.engine());
}

TEST(ObjectModel, LoadingAnUnknownSceneIsRefusedWithALogLine) {
  test::World world;
  engine::SceneManager::LoadScene(4242);
  world.Step();
  // The refused load leaves the starting scene active, and that scene has the index -1.
  EXPECT_EQ(world.engine().activeScene().buildIndex(), -1);
  EXPECT_TRUE(engine::Log::Contains("4242"));
}

}  // namespace
