#include "data/game_info.h"
#include "data/uuid_mapping_table.h"
#include "engine/input/input.h"
#include "engine/widgets/nine_slice.h"
#include "platform/ui_utilities.h"
#include "sandbox/rules/bag.h"
#include "screens/heroes/learn_or_replace_skill_layer.h"
#include "tests/heroes/hero_journey.h"

namespace tolvar::test {
namespace {

class Skills : public HeroJourney {
 protected:
  static constexpr int kKnownSkill = 511201;
  static constexpr int kNewSkill = 512117;

  /// A hero with one skill, and one book each of a new skill, the known one and a passive one, in that order.
  void SetUp() override {
    HeroJourney::SetUp();
    signIn();
    server->editWorld([&](sandbox::World& world) {
      sandbox::Player& player = world.player(playerId);
      player.heroes[0].skills = {kKnownSkill};
      player.stacks.clear();
      stowBooks(world, player);
    });
    openHeroes();
  }
  virtual void stowBooks(sandbox::World& world, sandbox::Player& player) {
    const int passive = world.tables.treasuresOfType(treasure_type::kPassiveSkillBook).front();
    for (const int book : {passive, 432117, 431201}) sandbox::stow(world, player, book);
  }

  void dragBook(int index, const std::string& slot) {
    drag(middleOf(findAll("SkillBookIconSprite").at(index)), middleOf(waitFor(slot)));
    settle();
  }
  std::size_t books() const { return findAll("SkillBookIconSprite").size(); }
  bool showsTip(const std::string& key) const { return showsText("LearnOrReplaceSkillLayer", key); }
};

TEST_F(Skills, AreLearnedFromBooksDraggedOntoSlots) {
  tap("misStudyMenuItem");
  ASSERT_EQ(books(), 3u);
  const long long book = UuidMappingTable::sharedMappingTable()->toUuid64(findAll("SkillBookIconSprite")[0]->getTag());
  // Nothing is introduced until a book or a slot is chosen: the detail area keeps its layout's empty picture and texts.
  EXPECT_FALSE(static_cast<engine::Sprite*>(find("sprIcon"))->getTexture());
  EXPECT_EQ(textOf("nameLabel"), "");
  EXPECT_EQ(textOf("SkillIntroduceLabel"), "");
  snapshot("hero_skill_books");
  // The window's frame carries its title, and the screen adds no parts of its own beyond those it is built of.
  for (const engine::Node* child : find<LearnOrReplaceSkillLayer>()->getChildren()) {
    for (const char* extra : {"sprTitle", "TitleLabel", "NoBooksLabel"}) EXPECT_NE(child->getName(), extra);
  }
  const auto* frame = static_cast<engine::NineSlice*>(find("scale9SpriteBg"));
  ASSERT_TRUE(frame && frame->getRibbon());
  EXPECT_EQ(frame->getRibbon()->getTexture(),
            engine::SpriteFrame::createWithFile("png/title_ribbon_skills.png")->getTexture());
  EXPECT_EQ(findAll("misCloseMenuItem").size(), 2u) << "the roster's close button stays beside the window's own";
  dragBook(2, "misSkill1MenuItem");
  EXPECT_TRUE(showsTip("OnlyAllowToSetActiveSkill"));
  dragBook(0, "misPhalanxMenuItem");
  EXPECT_TRUE(showsTip("OnlyAllowToSetPassiveSkill"));
  dragBook(1, "misSkill3MenuItem");
  EXPECT_TRUE(showsTip("ThisSkillHasExist"));

  dragBook(0, "misSkill2MenuItem");
  EXPECT_EQ(books(), 2u);
  tap("misReplaceMenuItem");
  EXPECT_EQ(books(), 3u);
  EXPECT_EQ(textOf("Skill2Label"), "?");
  tap(findAll("SkillBookIconSprite")[1]);
  dragBook(0, "misSkill2MenuItem");
  tap("misSkill2MenuItem");
  runFor(4);
  snapshot("hero_skill_chosen");

  server->inject("learn_skill", sandbox::Fault::refuse(31));
  tap("misStudyMenuItem");
  EXPECT_TRUE(showsErrorTip(31));
  server->clearRequests();
  tap("misStudyMenuItem");
  EXPECT_EQ(lastField("learn_skill", "skill_book_data"), "2," + std::to_string(book));
  EXPECT_EQ(sent("get_player_general"), 1u);
  EXPECT_FALSE(find<LearnOrReplaceSkillLayer>());
  EXPECT_TRUE(find("Skill2Shade"));
  EXPECT_EQ(heroModel().getCurrentHeroSkillId(1), kNewSkill);
}

// Pictures of equal depth draw in the order they were added: the panels, then the shelf, then the details and slots.
TEST_F(Skills, AreBuiltInTheirOrder) {
  tap("misStudyMenuItem");
  auto* screen = waitFor<LearnOrReplaceSkillLayer>();
  std::vector<std::string> added{"scale9SpriteBg",
                                 "scale9SpriteLeftTop",
                                 "scale9SpriteLeftBottom",
                                 "scale9SpriteRight",
                                 "scale9SpriteRightInside",
                                 "LeftArrowSprite",
                                 "RightArrowSprite",
                                 "nameBackgroundSprite",
                                 "newSprite",
                                 "#28",
                                 "tipLabel",
                                 "SkillBookLabel",
                                 "HaveStudySkillLabel",
                                 "picBgSprite",
                                 "sprIcon",
                                 "nameLabel",
                                 "SkillIntroduceLabel",
                                 "#27"};
  for (const char* stem : {"Skill%Shade", "SkillBookIconFrameSprite%", "Skill%BgSprite", "Skill%Label"}) {
    for (char slot = '1'; slot <= '4'; ++slot) {
      std::string name = stem;
      name.replace(name.find('%'), 1, 1, slot);
      added.push_back(name);
    }
  }
  EXPECT_EQ(drawingOrder(screen, added), orderOfAdding(screen, added));
}

// The list tells of the book that a drop used up when the next book is pressed; the screen passes over that one notice.
TEST_F(Skills, OneBookIsFramedAfterTheBooksAreRebuilt) {
  const auto book = [this](std::size_t index) { return findAll("SkillBookIconSprite").at(index); };
  const auto framed = [](engine::Node* cell) { return cell->getChildByTag(0)->isVisible(); };
  const auto borders = [this] { return findAll("selectSprite").size(); };
  tap("misStudyMenuItem");
  tap(book(1));
  ASSERT_EQ(borders(), 1u);
  const engine::Retained<engine::Node> usedUp = book(0);
  dragBook(0, "misSkill2MenuItem");  // its only copy
  ASSERT_EQ(books(), 2u);
  EXPECT_EQ(borders(), 0u);

  tap(book(0));
  EXPECT_EQ(borders(), 1u);
  EXPECT_TRUE(framed(usedUp)) << "the notice of the book used up is passed over";
  tap(book(1));
  EXPECT_EQ(borders(), 1u);
  EXPECT_TRUE(framed(book(1))) << "and the next one is heeded";

  // Replace rebuilds the books too, and the notice of the book pressed before it is heeded.
  const engine::Retained<engine::Node> pressed = book(1);
  tap("misReplaceMenuItem");
  ASSERT_EQ(books(), 3u);
  tap(book(2));
  EXPECT_FALSE(framed(pressed));
  EXPECT_EQ(borders(), 1u);
  EXPECT_TRUE(framed(book(2)));
}

/// Two copies of one active book, one of another, and a passive book, none teaching a skill the hero has.
class SkillChoices : public Skills {
 protected:
  void stowBooks(sandbox::World& world, sandbox::Player& player) override {
    std::vector<int> active;
    for (const int type : world.tables.treasuresOfType(treasure_type::kActiveSkillBook)) {
      if (world.tables.treasure(type).getSkillId() != kKnownSkill && active.size() < 2) active.push_back(type);
    }
    ASSERT_EQ(active.size(), 2u);
    first = active[0], second = active[1];
    passive = world.tables.treasuresOfType(treasure_type::kPassiveSkillBook).front();
    sandbox::stow(world, player, first, 2);
    sandbox::stow(world, player, second);
    sandbox::stow(world, player, passive);
  }

  /// The book cells of this book type, in the list's order.
  std::vector<engine::Node*> cellsOf(int type) const {
    std::vector<engine::Node*> cells;
    for (engine::Node* cell : findAll("SkillBookIconSprite")) {
      const auto* book = heroModel().getMapTreasureList()->get<TreasureState>(cell->getTag());
      if (book && book->getId() == type) cells.push_back(cell);
    }
    return cells;
  }
  /// How many books of this type the list still offers.
  int offered(int type) const {
    int count = 0;
    for (engine::Node* cell : cellsOf(type))
      count += std::stoi(static_cast<engine::Label*>(cell->getChildByTag(30))->getString());
    return count;
  }
  void drop(int type, const std::string& slot) {
    drag(middleOf(cellsOf(type).at(0)), middleOf(waitFor(slot)));
    settle();
  }
  long long serverIdOf(int type) const {
    return UuidMappingTable::sharedMappingTable()->toUuid64(cellsOf(type).at(0)->getTag());
  }

  int first = 0, second = 0, passive = 0;
};

// A later book on the same slot takes the slot, while the earlier one stays used until Replace; Study sends one book
// for each slot, in slot order.
TEST_F(SkillChoices, TheLastBookOnASlotIsStudiedAndTheEarlierStaysUsedUntilReplace) {
  tap("misStudyMenuItem");
  const long long secondId = serverIdOf(second);
  const long long passiveId = serverIdOf(passive);
  ASSERT_EQ(offered(first), 2);

  drop(first, "misSkill1MenuItem");
  EXPECT_EQ(offered(first), 1);
  drop(second, "misSkill1MenuItem");
  const std::string secondSkill =
      GameInfo::sharedInfo()->getSkillInfo(GameInfo::sharedInfo()->getTreasureInfo(second)->getSkillId())->getName();
  EXPECT_EQ(textOf("Skill1Label"), kvo::UIUtilities::getProperString(secondSkill, 5));
  EXPECT_EQ(offered(first), 1) << "the first book is not given back when the second takes its slot";
  EXPECT_EQ(offered(second), 0);
  tap("misReplaceMenuItem");
  EXPECT_EQ(offered(first), 2);
  EXPECT_EQ(offered(second), 1);

  drop(first, "misSkill1MenuItem");
  drop(second, "misSkill1MenuItem");
  drop(passive, "misPhalanxMenuItem");
  EXPECT_EQ(offered(first), 1);
  server->clearRequests();
  tap("misStudyMenuItem");
  EXPECT_EQ(sent("learn_skill"), 1u);
  EXPECT_EQ(lastField("learn_skill", "skill_book_data"),
            "1," + std::to_string(secondId) + ",4," + std::to_string(passiveId));
  waitUntil([&] { return !find<LearnOrReplaceSkillLayer>(); }, "the studied skills");
  const sandbox::Player studied = player();
  const auto& tables = *GameInfo::sharedInfo();
  EXPECT_EQ(studied.heroes[0].skills.at(0), tables.getTreasureInfo(second)->getSkillId());
  EXPECT_EQ(studied.heroes[0].skills.back(), tables.getTreasureInfo(passive)->getSkillId());
  const auto copiesOfFirst =
      std::ranges::count_if(studied.stacks, [&](const auto& stack) { return stack.type == first; });
  EXPECT_GT(copiesOfFirst, 0) << "the first book was never sent, so it stays in the bag";
}

// Replace pressed by another finger while a book is pulled rebuilds the shelf under the pull; the drop that follows
// still uses one book, and the shelf counts it.
TEST_F(SkillChoices, ABookDroppedAfterReplaceMidPullIsCountedOnTheRebuiltShelf) {
  tap("misStudyMenuItem");
  const engine::Point from = middleOf(cellsOf(first).at(0));
  const engine::Point to = middleOf(waitFor("misSkill1MenuItem"));
  engine::input::postTouch(engine::TouchPhase::Began, from);
  for (int frame = 1; frame <= 5; ++frame) {
    runFrames();
    engine::input::postTouch(engine::TouchPhase::Moved, from + (to - from) * (frame / 10.0f));
  }
  runFrames();
  const engine::Point replace = middleOf(waitFor("misReplaceMenuItem"));
  engine::input::postTouch(engine::TouchPhase::Began, replace, 1);
  runFrames();
  engine::input::postTouch(engine::TouchPhase::Ended, replace, 1);
  runFrames(2);
  engine::input::postTouch(engine::TouchPhase::Moved, to);
  runFrames();
  engine::input::postTouch(engine::TouchPhase::Ended, to);
  settle();

  EXPECT_EQ(heroModel().getMapSkillBookNum().at(cellsOf(first).at(0)->getTag()), 1);
  EXPECT_EQ(offered(first), 1) << "the shelf shows the books that are left";
}

TEST_F(Skills, AFailedReloadLeavesTheScreenOpen) {
  tap("misStudyMenuItem");
  server->inject("get_player_general", sandbox::Fault::refuse(31));
  tap("misStudyMenuItem");
  EXPECT_TRUE(showsTip("UpdateHeroSkillFailed"));
  EXPECT_FALSE(isBusy());
}

TEST_F(Skills, EveryIntroductionFitsWhileItsSlotIsHeld) {
  auto* slot = static_cast<engine::MenuItem*>(waitFor("misSkill1MenuItem"));
  for (const auto& [id, skill] : GameInfo::sharedInfo()->getSkillInfoList()) {
    // A list shorter than the four slots, too.
    heroModel().getCurrentHeroState()->setVecSkillId({id});
    heroModel().redrawCurrentHero();
    slot->selected();
    runFrames();
    EXPECT_EQ(textOf("nameLabel"), skill->getName());
    EXPECT_EQ(textOf("introduceLabel").find('*'), std::string::npos) << id;
    EXPECT_FALSE(static_cast<engine::Label*>(find("introduceLabel"))->overflowsBox()) << id;
    if (id == kNewSkill) snapshot("hero_skill_held");
    slot->unselected();
    runFrames();
  }
  runFor(1);
  EXPECT_FALSE(find("introduceLabel"));
}

}  // namespace
}  // namespace tolvar::test
