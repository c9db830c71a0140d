/*
 * Runs one of two dialogs on a layer that blocks touches: a story read line by line, or a text
 * with two buttons. The story keeps its line index and its running state in the shared
 * `battleModel()`, and each tap moves the index on. After the last line the portrait slides out,
 * then `done_` is called and the layer removes itself.
 */
#include "screens/campaign/road/battle_dialog_layer.h"

#include <algorithm>

#include "data/game_info.h"
#include "engine/actions/actions.h"
#include "screens/campaign/road/battle_model.h"
#include "screens/campaign/road/map_rules.h"
#include "screens/campaign/running_scene.h"
#include "screens/common/kit/layout.h"
#include "screens/common/routes.h"

namespace tolvar {
namespace {

constexpr char kLayoutFile[] = "BattleDialogLayerUIConfig.xml";
constexpr int kStorySet = 1;
// One below the menus' value, which puts this layer ahead of ordinary menus when a touch is handed
// out.
constexpr int kTouchPriority = engine::kMenuTouchPriority - 1;
constexpr int kNoLine = -1;
constexpr engine::Point kBelowScreen{0, -140};
enum Tag { kPortraitTag = 1, kFrameTag, kBoxTag, kWordsTag };

struct BorderPiece {
  const char* entry;
  bool flipX;
  bool flipY;
};
constexpr BorderPiece kBorder[] = {{"leftTop", false, false},   {"rightTop", true, false}, {"leftBottom", false, true},
                                   {"rightBottom", true, true}, {"top", false, false},     {"bottom", false, true},
                                   {"left", false, false},      {"right", false, false}};

}  // namespace

BattleDialogLayer::BattleDialogLayer(BattleDialogKind kind, const std::string& text, int wordId, Done done)
    : BlockingLayer(kShadeColor, kTouchPriority), wordId_(wordId), done_(std::move(done)) {
  kind == BattleDialogKind::Story ? createFightScript() : createHeroHistoryDialog(text);
}

// Takes the smaller of the declared size and the lines present, so a size of 5 with 3 lines gives
// 3 and `showLine` stays within the words. An unknown story gives 0.
int BattleDialogLayer::lineCount() const {
  const BattleWordInfo* story = GameInfo::sharedInfo()->getBattleWordInfo(wordId_);
  return story ? std::min(story->getSize(), static_cast<int>(story->getWord().size())) : 0;
}

void BattleDialogLayer::createFightScript() {
  setOpacity(1);
  if (lineCount() <= 0) {
    // The constructor is still running, so the end goes through an action; a direct call would
    // hand `done_` a layer that its creator has not received yet.
    runAction(engine::Call::create(this, &BattleDialogLayer::moveDoneCallBack));
    return;
  }
  const Layout layout(kLayoutFile, {}, kStorySet);
  portrait_ = layout.sprite(this, "MyHeroIconSprite", {.tag = kPortraitTag});
  layout.add(portrait_, "MyHeroFrameSprite", {.tag = kFrameTag});
  layout.add(portrait_, "MyHeroSayTextBgSprite", {-1, kBoxTag});
  for (const BorderPiece& piece : kBorder) {
    engine::Sprite* sprite = layout.sprite(portrait_, piece.entry);
    sprite->setFlipX(piece.flipX);
    sprite->setFlipY(piece.flipY);
  }
  words_ = layout.label(portrait_, "MyHeroSayTextLabel", {}, {.tag = kWordsTag});
  battleModel().setDialogState(StoryState::Advancing);
  showLine(0);
  portrait_->runAction(engine::MoveTo::create(0.01f, {0, 0}));
}

// Expects an index below `lineCount()`. There may be fewer pictures than lines, in which case the
// portrait keeps its last frame.
void BattleDialogLayer::showLine(int index) {
  const BattleWordInfo* story = GameInfo::sharedInfo()->getBattleWordInfo(wordId_);
  battleModel().setIndexWord(index);
  if (index < std::ssize(story->getPicture())) portrait_->setFrameName(story->getPicture()[index]);
  const std::string& line = story->getWord()[index];
  words_->setString(index == 0 ? cutFirstLine(line) : line);
}

bool BattleDialogLayer::onTouchBegan(const engine::Touch&) {
  BattleModel3Object& model = battleModel();
  if (!portrait_ || model.getDialogState() != StoryState::Advancing) return true;
  if (model.getIndexWord() + 1 < lineCount()) {
    showLine(model.getIndexWord() + 1);
    return true;
  }
  model.setIndexWord(kNoLine);
  // Taps during the slide fail the state test above, so the closing sequence is not started twice.
  model.setDialogState(StoryState::Idle);
  portrait_->runAction(engine::Sequence::create(engine::MoveTo::create(0.2f, kBelowScreen),
                                                engine::Call::create(this, &BattleDialogLayer::moveDoneCallBack)));
  return true;
}

void BattleDialogLayer::moveDoneCallBack() {
  // `done_` still finds the layer in its parent. The removal comes last because it may destroy the
  // layer.
  done_(this);
  removeFromParent();
}

// Neither button calls `done_`. OK removes the dialog first, and then opens the test fight if
// there is a scene for it.
void BattleDialogLayer::createHeroHistoryDialog(const std::string& text) {
  const Layout layout(kLayoutFile);
  layout.label(this, "label", text);
  auto* menu = addTo(this, engine::Menu::createAtOrigin());
  // At the menus' usual priority this layer would take the buttons' touches.
  menu->setTouchPriority(kTouchPriority);
  layout.button(menu, "mitOK", [this] {
    removeFromParent();
    if (engine::Scene* fight = routes().testFightScene()) engine::Director::shared().pushScene(fight);
  });
  layout.button(menu, "mitBack", [this] { removeFromParent(); });
}

}  // namespace tolvar
