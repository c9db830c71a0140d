/*
 * Runs engine actions on a node and checks where the node ends up and which call backs fired.
 * ActionsTest builds on EngineTest: call() makes an action that writes its name into the shared
 * trace, and frame() advances time by a chosen step. Starting an action changes nothing by itself;
 * the frames that follow do the work, so the tests pick their steps to fall within actions or far
 * past them.
 */
#include "engine/actions/actions.h"
#include "tests/engine/fixture.h"

namespace engine {
namespace {

struct ActionsTest : EngineTest {
  Action* call(const std::string& name) { return Call::create(note(name)); }
  Node* node = add(Node::create());
};

TEST_F(ActionsTest, AHugeRepeatInsideASequenceKeepsItsPace) {
  node->runAction(
      Sequence::create(Delay::create(1), Repeat::create(MoveBy::create(0.5F, {10, 0}), UINT32_MAX), call("never")));
  // Nine frames make 2.25 seconds. The delay takes 1, and the other 1.25 hold two and a half moves
  // of 10 points, hence 25.
  for (int i = 0; i < 9; ++i) frame(0.25F);
  EXPECT_EQ(node->getPosition(), Point(25, 0));
  EXPECT_EQ(trace, "");
}

TEST_F(ActionsTest, ALongFrameFiresEveryInstantActionInOrder) {
  // The negative duration counts as none: that move is applied whole, taking the node from (5, 5)
  // to (6, 5).
  node->runAction(Sequence::create(call("a"), Repeat::create(Sequence::create(Delay::create(0.1F), call("b")), 3),
                                   Spawn::create(MoveTo::create(0.2F, {5, 5}), call("c")), MoveBy::create(-1, {1, 0}),
                                   call("d")));
  EXPECT_EQ(trace, "");
  frame(10);
  EXPECT_EQ(trace, "a b b b c d ");
  EXPECT_EQ(node->getPosition(), Point(6, 5));
  EXPECT_EQ(node->getRunningActionCount(), 0);
}

TEST_F(ActionsTest, AnEndlessBodyOfNoLengthRunsOnceAFrame) {
  node->runAction(RepeatForever::create(call("a")));
  node->runAction(Repeat::create(Sequence::create(Delay::create(0), call("b")), UINT32_MAX));
  // With no length to use up the frame's time, a second pass in the same frame would lead to
  // another without end.
  frame(1);
  frame(1);
  EXPECT_EQ(trace, "a b a b ");
}

TEST_F(ActionsTest, ToActionsStartFromWhereTheyFindTheNode) {
  node->setRotation(350);
  node->runAction(
      Sequence::create(Place::create({100, 0}), Spawn::create(MoveTo::create(1, {200, 0}), RotateTo::create(1, 10))));
  // A quarter of the way from 100 to 200 is 125. The rotation takes the short way over 360, 20
  // degrees, and a quarter of that gives 355.
  frame(0.25F);
  EXPECT_EQ(node->getPosition(), Point(125, 0));
  EXPECT_FLOAT_EQ(node->getRotation(), 355);
}

TEST_F(ActionsTest, AnActionRestartedByItsOwnCallBackRunsAgainFromTheNextFrame) {
  Action* action = nullptr;
  const auto restart = [&] {
    node->stopAllActions();
    node->runAction(action);
  };
  action = node->runAction(Sequence::create(MoveBy::create(1, {10, 0}), Call::create(restart), call("skipped")));
  // The move ends at 10 and the call back restarts the action; the 4 seconds left over are
  // dropped. The next half second adds 5.
  frame(5);
  frame(0.5F);
  EXPECT_EQ(node->getPosition(), Point(15, 0));
  EXPECT_EQ(trace, "");
}

TEST_F(ActionsTest, OneActionOnTwoNodesMovesBothAndStopsByTag) {
  Node* other = add(Node::create());
  Action* move = Sequence::create(MoveBy::create(2, {20, 0}), Hide::create());
  move->setTag(0);
  node->runAction(move);
  other->runAction(move);
  frame(1);
  // Progress is kept by node, not in the shared action, so stopping it here leaves the first
  // node's run to finish.
  other->stopActionByTag(0);
  frame(1);
  EXPECT_EQ(node->getPosition(), Point(20, 0));
  EXPECT_EQ(other->getPosition(), Point(10, 0));
  EXPECT_TRUE(other->isVisible());
}

TEST_F(ActionsTest, CallBacksTakeNothingTheNodeOrValues) {
  struct Receiver {
    void plain() { sum += 1; }
    void withNode(Node* node) { sum += node->getTag(); }
    void withValue(Node*, int value) { sum += value; }
    int sum = 0;
  } receiver;
  node->setTag(20);
  // The sum shows which forms ran: 1 + 20 from the tag + 300. Running a copy checks that receiver,
  // method and value are copied too.
  node->runAction(Sequence::create(Call::create(&receiver, &Receiver::plain),
                                   Call::create(&receiver, &Receiver::withNode),
                                   Call::create(&receiver, &Receiver::withValue, 300))
                      ->copy());
  frame();
  EXPECT_EQ(receiver.sum, 321);
}

}  // namespace
}  // namespace engine
