/*
 * Checks skeletons, skins and animations that are read from XML. The helpers assemble a small doll
 * file, the fixture writes it to the download folder, loads it through the three managers and
 * shows it, and the tests then look at single bones after exact lengths of time. The doll's
 * numbers are chosen so that the middle of each tween is easy to work out. Other files are broken
 * or incomplete on purpose, to show what a missing file, a missing value or a name from another
 * skeleton leads to.
 */
#include "engine/actions/actions.h"
#include "engine/base/files.h"
#include "engine/widgets/sprite.h"
#include "skeleton/bone_actions.h"
#include "skeleton/skeleton_managers.h"
#include "tests/support/screen_test.h"

namespace tolvar::test {
namespace {

// The horizontal scale follows from x, so one argument tests two tweens: x = 20 gives 1.2 and x =
// 40 gives 1.4.
std::string key(int no, float x, float rotation, const std::string& slot, float anchorX = 0.2F, int z = 3) {
  const auto element = [](const std::string& name, auto value) {
    return "<" + name + ">" + std::to_string(value) + "</" + name + ">";
  };
  return "<frame>" + element("no", no) + element("pos_x", x) + element("pos_y", 7) + element("anchor_x", anchorX) +
         element("anchor_y", 0.5) + element("scale_x", 1 + x / 100) + element("scale_y", 1) +
         element("rotation", rotation) + element("zorder", z) + "<image_id>" + slot + "</image_id></frame>";
}

// The skin lists "small" twice, and the second entry has to win, as its picture is the one that
// exists. The item "lost" keeps a picture that cannot be found, which shows up as a bone of width
// 0.
std::string doll(const std::string& frequency, const std::string& bones) {
  return R"(<skeleton><bone_tree><bone name="body"><bone name="arm"/></bone><bone name="idle"/></bone_tree>
            <skin><skin_item id="wide" image="slot.png"/><skin_item id="small" image="no_such.png"/>
                  <skin_item id="small" image="plus.png"/><skin_item id="lost" image="no_such.png"/></skin>
            <animation_list><animation name="wave"><frequency>)" +
         frequency + "</frequency><bone_list>" + bones + "</bone_list></animation></animation_list></skeleton>";
}

// The widths of slot.png and plus.png, by which the tests tell which picture a bone shows.
constexpr float kWide = 56;
constexpr float kSmall = 34;

/// A body with an arm, whose animation has tweens of 0.25 s and 0.5 s.
class Skeletons : public ScreenTest {
 protected:
  void SetUp() override {
    ScreenTest::SetUp();
    engine::files::setDownloadRoot(home.path());
    // At 12 frames a second the keys 6, 9 and 15 lie 0.25 s and 0.5 s apart. Play begins at the
    // first key without waiting for its number. The second key has another anchor and z order to
    // show that they are not taken over, and "ghost" names a bone that the tree lacks.
    load("doll", doll("12", "<bone name='body'>" + key(6, 20, 10, "wide") + key(9, 40, 30, "small", 0.9F, 8) +
                                key(15, 0, 30, "lost") + "</bone><bone name='arm'>" + key(0, 10, 0, "small") +
                                "</bone><bone name='ghost'>" + key(0, 1, 1, "") + "</bone>"));
  }

  void load(const std::string& name, const std::string& xml) {
    ASSERT_TRUE(engine::files::writeAtomically(home.path() / (name + ".xml"), xml));
    skeleton = SkeletonManager::sharedManager()->skeletonWithName(name);
    wave = AnimationManager::sharedManager()->animationWithName("wave", name);
    // A file that gives no skeleton leaves nothing to dress or show. The body pointer is then the
    // one from the load before.
    if (!skeleton) return;
    skeleton->setSkin(SkinManager::sharedManager()->skinWithName(name + "_default", name));
    show(skeleton.get());
    body = skeleton->getBone("body");
  }

  void play(bool loop, float seconds) {
    skeleton->stopAnimation();
    skeleton->runAnimation(wave, loop);
    runFrames(1, seconds);
  }

  engine::Retained<Skeleton> skeleton;
  engine::Retained<Animation> wave;
  engine::Sprite* body = nullptr;
};

TEST_F(Skeletons, TweenBetweenFramesAndChangeThePictureAtTheEnd) {
  // Halfway through the first tween: x between 20 and 40 is 30, rotation between 10 and 30 is 20,
  // and the scale is 1.3. The picture is still that of the first key.
  play(false, 0.125F);
  EXPECT_FLOAT_EQ(body->getPositionX(), 30);
  EXPECT_FLOAT_EQ(body->getRotation(), 20);
  EXPECT_FLOAT_EQ(body->getScaleX(), 1.3F);
  EXPECT_EQ(body->getContentSize().width, kWide);

  // Now 0.5 s in all, halfway through the second tween, where x goes from 40 to 0. The second
  // key's picture has been on since 0.25 s.
  runFrames(1, 0.375F);
  EXPECT_FLOAT_EQ(body->getPositionX(), 20);
  EXPECT_EQ(body->getContentSize().width, kSmall);
  EXPECT_FLOAT_EQ(body->getAnchorPoint().x, 0.2F) << "only the first frame sets it";
  EXPECT_EQ(body->getZOrder(), 3);
  EXPECT_TRUE(skeleton->isRunningAnimation());

  // The end of the last tween. The key's picture does not exist, so the bone goes blank, and a
  // play without a loop is over.
  runFrames(1, 0.25F);
  EXPECT_EQ(body->getContentSize().width, 0);
  EXPECT_EQ(skeleton->getBone("arm")->getContentSize().width, kSmall);
  EXPECT_FALSE(skeleton->isRunningAnimation());

  // One whole pass of 0.75 s and 0.125 s of the next give the same place as in the first pass.
  play(true, 0.75F + 0.125F);
  EXPECT_FLOAT_EQ(body->getPositionX(), 30);
  skeleton->stopAnimation();
  EXPECT_FALSE(skeleton->isRunningAnimation());
}

TEST_F(Skeletons, FlippingMirrorsEachBoneWithinItsParent) {
  skeleton->flip(true);
  play(true, 0.125F);
  EXPECT_TRUE(body->isFlipX());
  EXPECT_FLOAT_EQ(body->getPositionX(), -30);
  EXPECT_FLOAT_EQ(body->getRotation(), -20);
  EXPECT_FLOAT_EQ(body->getAnchorPoint().x, 0.8F);
  // A child is placed from its parent's left edge, so it is mirrored within the parent's width: 56
  // - 10 = 46. The body hangs on the skeleton, which has no width, and so only changes its sign.
  EXPECT_FLOAT_EQ(skeleton->getBone("arm")->getPositionX(), kWide - 10);

  runFrames(1, 0.75F);
  EXPECT_FLOAT_EQ(body->getPositionX(), -30) << "the second pass is mirrored like the first";

  skeleton->flip(false);
  play(true, 0.125F);
  EXPECT_FALSE(body->isFlipX());
  EXPECT_FLOAT_EQ(skeleton->getBone("arm")->getPositionX(), 10);
}

TEST_F(Skeletons, DressingChangesOneSkinAlone) {
  // Swapping the pictures between slots tells the two bones apart: the body's first key uses
  // "wide" and the arm uses "small". An empty name takes the picture away.
  skeleton->getSkin()->setImage("wide", "plus.png");
  skeleton->getSkin()->setImage("small", "");
  play(true, 0.1F);
  EXPECT_EQ(body->getContentSize().width, kSmall);
  EXPECT_EQ(skeleton->getBone("arm")->getContentSize().width, 0);

  // A second skin of the same skeleton must still have the file's pictures.
  skeleton->setSkin(SkinManager::sharedManager()->skinWithName("fresh", "doll"));
  play(true, 0.1F);
  EXPECT_EQ(body->getContentSize().width, kWide);
}

TEST_F(Skeletons, IgnoreWhatBelongsToAnotherSkeleton) {
  // A skin made for another skeleton is refused and the present one stays.
  skeleton->setSkin(Skin::create("foreign", "other", {}));
  EXPECT_EQ(skeleton->getSkin()->getName(), "doll_default");
  skeleton->runAnimation(AnimationManager::sharedManager()->animationWithName("move", "archer_red_0"), true);
  // The doll has no animation of this name, so this passes null, which must start nothing.
  skeleton->runAnimation(AnimationManager::sharedManager()->animationWithName("dance", "doll"), true);
  EXPECT_FALSE(skeleton->isRunningAnimation());
}

TEST_F(Skeletons, AFileThatIsMissingOrNoSkeletonGivesNullAndAWarning) {
  // The warnings are expected here and are announced first; the end of the test then checks that
  // both were really written.
  log.allow("absent.xml");
  log.allow("junk.xml");
  EXPECT_EQ(SkeletonManager::sharedManager()->skeletonWithName("absent"), nullptr);
  EXPECT_EQ(SkinManager::sharedManager()->skinWithName("absent_default", "absent"), nullptr);
  EXPECT_EQ(AnimationManager::sharedManager()->animationWithName("wave", "absent"), nullptr);
  AnimationManager::sharedManager()->readAhead("absent");
  load("junk", "not <xml");
  EXPECT_EQ(skeleton, nullptr);
  EXPECT_TRUE(log.saw("absent.xml"));
  EXPECT_TRUE(log.saw("junk.xml"));
}

// What is read ahead is what reading by name gives: the first of two animations with one name, and nothing for a name
// that the file lacks.
TEST_F(Skeletons, ReadingAheadGivesWhatReadingByNameGives) {
  std::string xml = doll("12", "<bone name='body'>" + key(6, 20, 10, "wide") + key(9, 40, 30, "small") + "</bone>");
  // The second "wave" holds the body at x = 90 and stands after the first. If it were taken, the
  // check below would not find 30, the middle between 20 and 40.
  xml.insert(xml.find("</animation_list>"),
             "<animation name='wave'><bone_list><bone name='body'>" + key(0, 90, 0, "wide") +
                 "</bone></bone_list></animation><animation name='nod'><bone_list><bone name='arm'>" +
                 key(0, 5, 0, "small") + "</bone></bone_list></animation>");
  ASSERT_TRUE(engine::files::writeAtomically(home.path() / "ahead.xml", xml));
  AnimationManager& animations = *AnimationManager::sharedManager();
  animations.readAhead("ahead");
  load("ahead", xml);
  play(false, 0.125F);
  EXPECT_FLOAT_EQ(body->getPositionX(), 30);
  EXPECT_TRUE(animations.animationWithName("nod", "ahead"));
  EXPECT_FALSE(animations.animationWithName("dance", "ahead"));
}

TEST_F(Skeletons, MissingValuesReadAsDefaults) {
  // A frequency of 0 is read as 24 frames a second, so key 24 comes after 1 s, and after 0.5 s x
  // is halfway from the default 0 to 100. The second key shows that the element's name does not
  // matter. Bones without frames or a name do no harm.
  load("sparse", doll("0",
                      "<bone name='body'><frame><no>0</no></frame><any><no>24</no><pos_x>100</pos_x></any></bone><bone "
                      "name='arm'/><bone/>"));
  play(true, 0.5F);
  EXPECT_FLOAT_EQ(body->getPositionX(), 50);
  EXPECT_EQ(body->getScaleX(), 1);

  // The key numbers run backwards, from 5 to 2. The step must take no time instead of a negative
  // one, and the bone ends at the last key.
  const std::string whole = doll("12", "<bone name='body'>" + key(5, 1, 0, "wide") + key(2, 9, 0, "wide") + "</bone>");
  load("backward", whole);
  play(true, 0.5F);
  EXPECT_EQ(body->getPositionX(), 9);

  log.allow("cut_short.xml\" is not well-formed XML");
  // The text ends just after the first pos_x. What was read up to there is still used, and the
  // lost pos_y becomes 0.
  load("cut_short", whole.substr(0, whole.find("<pos_y>")));
  play(true, 0.5F);
  EXPECT_EQ(body->getPositionY(), 0);
  EXPECT_TRUE(log.saw("cut_short.xml"));
}

TEST_F(Skeletons, TurnTheShorterWayAndPassEveryKeyInALongFrame) {
  load("turn", doll("12", "<bone name='body'>" + key(0, 0, 350, "wide") + key(6, 0, 10, "small") +
                              key(12, 0, 10, "wide") + "</bone>"));
  // From 350 to 10 the short way leads up through 360, not back through 180. The value passes 360
  // during the tween and ends at the key's own 10.
  play(false, 0.25F);
  EXPECT_FLOAT_EQ(body->getRotation(), 360);
  // One frame of ten seconds jumps over all the remaining keys, yet the last picture must still be
  // set.
  runFrames(1, 10);
  EXPECT_FLOAT_EQ(body->getRotation(), 10);
  EXPECT_EQ(body->getContentSize().width, kWide);
  EXPECT_FALSE(skeleton->isRunningAnimation());

  engine::Sprite* twin = engine::Sprite::create();
  skeleton->addChild(twin);
  // The copy runs on a sprite outside the bone tree. At 0.75 s it has passed the key at 0.5 s, so
  // it shows "small", and rotation stays at 10.
  twin->runAction(wave->getActionOfBone("body", skeleton->getSkin(), false, false)->copy());
  runFrames(1, 0.75F);
  EXPECT_FLOAT_EQ(twin->getRotation(), 10);
  EXPECT_EQ(twin->getContentSize().width, kSmall) << "a copy plays the same keys";
}

TEST_F(Skeletons, CopiedActionsKeepTheirParameters) {
  // Each action has a value that differs from the bone's present one, so a copy that lost its
  // parameters would be noticed. The last flag mirrors the position, which turns x = 4 into -4.
  body->runAction(engine::Sequence::create(ChangeSprite::create("slot.png"), ChangeAnchorPoint::create({1, 0}),
                                           ChangeZOrder::create(5), ChangePosition::create(0, {4, 2}, true))
                      ->copy());
  // A skeleton is not a sprite, so the change of picture has to pass it by without effect.
  skeleton->runAction(ChangeSprite::create("slot.png"));
  runFrames();
  EXPECT_EQ(body->getContentSize().width, kWide);
  EXPECT_EQ(body->getAnchorPoint().x, 1);
  EXPECT_EQ(body->getZOrder(), 5);
  EXPECT_EQ(body->getPositionX(), -4);
  EXPECT_EQ(skeleton->getContentSize().width, 0);
}

}  // namespace
}  // namespace tolvar::test
