/*
 * Checks how a context changes scenes: a registered builder fills the scene on each load, the old
 * scene is torn down before the new one is built, and a load asked for during a frame or a build
 * is held back until a frame ends. The fixture's builders attach recorders that write into one
 * log, so the order of lifecycle calls can be compared as a list. Take empties that log between
 * steps, which leaves each comparison with only the calls made since the last one.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/context.h"
#include "engine/core/node.h"
#include "tests/engine/core/recorder.h"
#include "tests/support/test_context.h"

namespace core_test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    // The builder runs on each load of the scene, not here, so log stays empty until a test loads
    // one.
    ctx.RegisterScene("Menu", [this](engine::Scene& scene) {
      scene.CreateNode("keeper").AddComponent<Recorder>(log, "keeper");
      scene.CreateNode("menuPanel").AddComponent<Recorder>(log, "menuPanel");
    });
    ctx.RegisterScene("Game", [this](engine::Scene& scene) {
      scene.CreateNode("field").AddComponent<Recorder>(log, "field");
    });
  }

  void Frame() { ctx.Frame(engine::GameTime::kFixedStep); }
  Log Take() {
    Log taken;
    taken.swap(log);
    return taken;
  }

  Log log;  // outlives the world, whose components write into it as they go
  testing_support::TestWorld world;
  // Bound to a member of world, so it must be declared after it: members are initialised in
  // declaration order.
  engine::Context& ctx = world.ctx;
};

TEST_F(SceneTest, LoadSceneByNameBuildsItAndDestroysTheOldOne) {
  ctx.LoadScene("Menu");
  EXPECT_EQ(ctx.CurrentScene().Name(), "Menu");
  ASSERT_NE(ctx.Find("menuPanel"), nullptr);
  // Each component is awake and enabled before the next node is created, and no Start appears
  // because that waits for a frame.
  EXPECT_THAT(Take(), ElementsAre("keeper.Awake", "keeper.OnEnable", "menuPanel.Awake",
                                  "menuPanel.OnEnable"));

  ctx.LoadScene("Game");
  EXPECT_EQ(ctx.CurrentScene().Name(), "Game");
  EXPECT_EQ(ctx.Find("menuPanel"), nullptr);
  EXPECT_NE(ctx.Find("field"), nullptr);
  EXPECT_THAT(Take(), ElementsAre("keeper.OnDisable", "keeper.OnDestroy", "menuPanel.OnDisable",
                                  "menuPanel.OnDestroy", "field.Awake", "field.OnEnable"));
}

TEST_F(SceneTest, UnknownSceneNameLeavesTheSceneAsItIs) {
  ctx.LoadScene("Menu");
  Take();
  ctx.LoadScene("NoSuchScene");
  EXPECT_EQ(ctx.CurrentScene().Name(), "Menu");
  EXPECT_NE(ctx.Find("menuPanel"), nullptr);

  // The same request from inside a frame takes the deferred path, and the second frame would show
  // a switch that came late.
  ctx.Invoke(nullptr, 0, [&] { ctx.LoadScene("NoSuchScene"); });
  Frame();
  Frame();
  EXPECT_EQ(ctx.CurrentScene().Name(), "Menu");
  EXPECT_NE(ctx.Find("menuPanel"), nullptr);
  // Both Start calls belong to the first frame. No Update follows because these recorders did not
  // ask for updates.
  EXPECT_THAT(Take(), ElementsAre("keeper.Start", "menuPanel.Start")) << "nothing was torn down";
}

TEST_F(SceneTest, LoadInsideAFrameSwitchesAtTheEndOfThatFrame) {
  ctx.LoadScene("Menu");
  std::string sceneAtEndOfFrame;
  ctx.Invoke(nullptr, 0, [&] {
    ctx.LoadScene("Game");
    // Queued after the load request, yet it still sees Menu, so the switch comes after the
    // end-of-frame calls.
    ctx.AtEndOfFrame([&] { sceneAtEndOfFrame = ctx.CurrentScene().Name(); });
  });
  Frame();
  EXPECT_EQ(sceneAtEndOfFrame, "Menu") << "the rest of the frame still runs in the old scene";
  EXPECT_EQ(ctx.CurrentScene().Name(), "Game");
  EXPECT_NE(ctx.Find("field"), nullptr);
}

TEST_F(SceneTest, DontDestroyOnLoadKeepsAnObjectAcrossSceneChanges) {
  ctx.LoadScene("Menu");
  engine::Node* keeper = ctx.Find("keeper");
  ASSERT_NE(keeper, nullptr);
  engine::Node& child = keeper->CreateChild("keeperChild");
  child.AddComponent<Recorder>(log, "keeperChild");
  ctx.DontDestroyOnLoad(child);  // keeps the whole object it belongs to
  // Runs the pending Start calls now, so that Take drops them and the next list holds only what
  // the load caused.
  Frame();
  Take();

  ctx.LoadScene("Game");
  EXPECT_THAT(Take(), ElementsAre("menuPanel.OnDisable", "menuPanel.OnDestroy", "field.Awake",
                                  "field.OnEnable"))
      << "the kept object is not disabled or destroyed";
  // The same pointer shows that the node itself was kept and not built again.
  EXPECT_EQ(ctx.Find("keeper"), keeper);
  EXPECT_EQ(&keeper->GetScene(), &ctx.PersistentScene());
  EXPECT_EQ(&child.GetScene(), &ctx.PersistentScene());
  EXPECT_EQ(ctx.Find("menuPanel"), nullptr);

  // This load builds a second keeper in the current scene, and the load after it destroys that
  // one. The persistent scene therefore still has one root.
  ctx.LoadScene("Menu");
  ctx.LoadScene("Game");
  EXPECT_EQ(ctx.Find("keeper"), keeper) << "survives every load";
  EXPECT_EQ(ctx.PersistentScene().Roots().size(), 1u);
}

TEST_F(SceneTest, DestroyedSceneObjectsLoseTheirPendingCalls) {
  ctx.LoadScene("Menu");
  int ran = 0;
  // The component owns the call. It would be due at 0.5, and the clock is moved to 1 below, so
  // only the owner's destruction can stop it.
  ctx.Invoke(ctx.Find("menuPanel")->GetComponent<Recorder>(), 0.5, [&] { ++ran; });
  ctx.LoadScene("Game");
  world.Advance(1);
  EXPECT_EQ(ran, 0);
}

// Loads the next scene as soon as it wakes, as a start-up object with no logo
// delay does.
class Loader : public engine::Component {
 public:
  explicit Loader(std::string next) : next_(std::move(next)) {}

 protected:
  // Runs inside AddComponent, while the builder of the current scene is still at work. Switching
  // at once would destroy the scene that builder is filling.
  void Awake() override { Ctx().LoadScene(next_); }

 private:
  std::string next_;
};

TEST_F(SceneTest, LoadAskedForWhileASceneIsBeingBuiltWaitsForTheEndOfTheNextFrame) {
  ctx.RegisterScene("Boot", [](engine::Scene& scene) {
    scene.CreateNode("loader").AddComponent<Loader>("Game");
    scene.CreateNode("afterLoader");  // the build goes on in the scene it started
  });
  ctx.LoadScene("Boot");
  EXPECT_EQ(ctx.CurrentScene().Name(), "Boot");
  EXPECT_NE(ctx.Find("afterLoader"), nullptr);
  // An empty log proves that the builder of Game has not run yet, since its recorder would have
  // written Awake.
  EXPECT_THAT(Take(), IsEmpty());
  Frame();
  EXPECT_EQ(ctx.CurrentScene().Name(), "Game");
  EXPECT_NE(ctx.Find("field"), nullptr);
}

}  // namespace
}  // namespace core_test
