/*
 * Posts touches, wheel steps and back keys to the director, runs frames and checks which nodes
 * hear of them and in what order. The nodes write into one shared trace string, and a test
 * compares everything gathered since the trace was last taken, so a missing, extra or misplaced
 * call fails it. Scene changes and the deaths of removed nodes show only once a frame has run,
 * which is why many checks follow a frame() or a tap.
 */
#include "engine/actions/actions.h"
#include "engine/widgets/menu.h"
#include "tests/engine/fixture.h"

namespace engine {
namespace {

/// A layer that writes what happens to it into a trace.
struct Spy : Layer {
  Spy(std::string& record, std::string name) : trace(record) { setName(std::move(name)); }
  ~Spy() override { say("dies"); }

  void say(const std::string& what) { trace += getName() + ":" + what + " "; }
  // claims is read after act() has run, so a spy that removes itself in act must still be alive at
  // the return.
  bool onTouchBegan(const Touch&) override {
    say("began");
    act();
    return claims;
  }
  void onTouchEnded(const Touch&) override { say("ended"); }
  void onTouchesMoved(const Touches& touches) override { moved = touches; }
  void onTouchesEnded(const Touches&) override { say("all"); }
  void onBackKey() override { say("back"); }
  void update(float) override {
    say("update");
    act();
  }

  std::string& trace;
  // Called even in tests that leave it unset, so an empty Callback has to be callable.
  Callback<> act;
  Touches moved;
  bool claims = true;
};

struct SceneTest : EngineTest {
  // Detaches the spies while the inherited trace still exists, as their destructors write to it
  // and base members go after this body.
  ~SceneTest() override { scene->removeAllChildren(); }

  Spy* spy(const std::string& name) { return make<Spy>(trace, name); }
  Spy* targeted(const std::string& name, int priority, bool swallows = true) {
    Spy* layer = spy(name);
    layer->enableTargetedTouches(priority, swallows);
    return layer;
  }
  Menu* button(const std::string& name, Point position) {
    MenuItem* item = MenuItem::create(note(name));
    item->setContentSize({40, 40});
    item->setPosition(position);
    return Menu::createAtOrigin({item});
  }
};

TEST_F(SceneTest, AModalLosesToItsOwnMenuAndBeatsTheScreenAlsoAfterAPop) {
  add(button("under", {100, 100}));
  add(button("covered", {200, 200}));
  Spy* modal = targeted("modal", kMenuTouchPriority);
  modal->addChild(button("own", {200, 200}));
  add(modal, {}, 1);

  for (int round = 0; round < 2; ++round) {
    tap({200, 200});
    tap({100, 100});
    // The first tap stops at the modal's own button; the second is swallowed by the modal, so
    // "under" stays silent.
    EXPECT_EQ(takeTrace(), "own modal:began modal:ended ");

    director.pushScene(Scene::create());
    frame();
    tap({200, 200});
    EXPECT_EQ(takeTrace(), "");
    director.popScene();
    frame();
  }
  modal->removeFromParent();
  frame();
  tap({100, 100});
  EXPECT_EQ(takeTrace(), "modal:dies under ");
}

TEST_F(SceneTest, TouchesGoByPriorityThenNewestFirstThenToAllTouchesHandlers) {
  Spy* older = add(targeted("older", 0, false));
  add(targeted("newer", 0, false))->claims = false;
  add(targeted("hidden", -1, false))->setVisible(false);
  add(spy("field"))->setTouchEnabled(true);
  tap({1, 1});
  // "newer" declined the touch and so hears no end; "hidden" is invisible, yet still hears it.
  EXPECT_EQ(takeTrace(), "hidden:began newer:began older:began hidden:ended older:ended field:all ");

  older->setTouchPriority(-1);
  touch(TouchPhase::Began, {1, 1});
  // Both now have priority -1, and "older" leads although it was added first: a changed priority
  // counts as newest.
  EXPECT_EQ(takeTrace(), "older:began hidden:began newer:began ");
  touch(TouchPhase::Cancelled, {1, 1});
}

TEST_F(SceneTest, AHandlerThatRemovesItselfDiesAfterTheFrameAndItsTouchStaysSwallowed) {
  add(spy("field"))->setTouchEnabled(true);
  Spy* dialog = add(targeted("dialog", 0));
  frame();
  dialog->act = [&] {
    dialog->removeFromParent();
    add(targeted("next", 1));
    dialog->say("alive");
  };
  tap({1, 1});
  EXPECT_EQ(takeTrace(), "dialog:began dialog:alive dialog:dies ");
}

TEST_F(SceneTest, NodesSurviveRemovalInsideTheirUpdateAndAction) {
  Spy* first = add(spy("first"));
  Spy* second = add(spy("second"));
  Spy* actor = add(spy("actor"));
  frame();
  first->scheduleUpdate();
  second->scheduleUpdate();
  first->act = [&] { scene->removeAllChildren(); };
  actor->runAction(Sequence::create(RemoveSelf::create(), Call::create(note("stopped"))));
  frame();
  // Actions run before updates, so the actor is removed first, which drops its "stopped" call, but
  // it dies only after the frame. The second spy's update is skipped.
  EXPECT_EQ(takeTrace(), "first:update actor:dies first:dies second:dies ");
}

TEST_F(SceneTest, AFrameRunsInputActionsAndUpdatesOfTheRunningSceneOnly) {
  Spy* layer = spy("layer");
  layer->scheduleUpdate();
  layer->setBackKeyEnabled(true);
  layer->runAction(Call::create(note("action")));
  const Retained<Scene> next = Scene::create(layer);
  input::postBackKey();
  director.pushScene(next);
  frame();
  // This frame still ran the root scene, which used up the back key; the pushed scene takes over
  // for the next one. Likewise, the layer gets one more frame after popToRootScene().
  EXPECT_EQ(takeTrace(), "");

  director.setFrameHooks({note("["), note("]")});
  input::postBackKey();
  director.popToRootScene();
  frame();
  frame();
  director.setFrameHooks({});
  EXPECT_EQ(takeTrace(), "[ layer:back action layer:update ] [ ] ");
  EXPECT_EQ(director.getRunningScene(), scene);

  director.popScene();
  frame();
  EXPECT_TRUE(director.hasEnded());
}

TEST_F(SceneTest, TheWheelIsAPinchUnlessAModalCoversTheField) {
  Spy* field = add(spy("field"));
  field->setTouchEnabled(true);
  input::postWheel({400, 240}, 1);
  frame();
  // Emptied here so that the later check sees only the second wheel step.
  const Touches fingers = std::exchange(field->moved, {});
  ASSERT_EQ(fingers.size(), 2);
  EXPECT_GT(distance(fingers[0].location, fingers[1].location),
            distance(fingers[0].previousLocation, fingers[1].previousLocation));

  add(targeted("modal", kMenuTouchPriority));
  input::postWheel({400, 240}, 1);
  frame();
  EXPECT_TRUE(field->moved.empty());
}

TEST_F(SceneTest, SpacesFollowAnchorScaleAndClockwiseRotation) {
  Layer* layer = add(Layer::create(), {10, 0});
  layer->setScale(0.5F);
  // Scaling is about the anchor at (400, 240): 10 + 400 - 200 = 210 and 240 - 120 = 120.
  EXPECT_EQ(layer->convertToWorldSpace({0, 0}), Point(210, 120));

  Node* node = add(Node::create(), {100, 100});
  node->setContentSize({40, 20});
  node->setAnchorPoint({0.5F, 0.5F});
  node->setRotation(90);
  // The point lies 20 to the right of the anchor (20, 10); a clockwise quarter turn puts it 20
  // below (100, 100).
  EXPECT_LT(distance(node->convertToWorldSpace({40, 10}), {100, 80}), 1e-3);
  EXPECT_LT(distance(node->convertToNodeSpace({100, 80}), {40, 10}), 1e-3);
  EXPECT_NEAR(node->getBoundingBox().size.height, 40, 1e-3);
}

}  // namespace
}  // namespace engine
