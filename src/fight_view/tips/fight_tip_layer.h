#pragma once

#include "engine/scene/layer.h"
#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "fight/fight_state.h"
#include "fight_view/subscription.h"

namespace tolvar {

class FightTutorialLayer;

/// Shows what the script of the first fight says: a speaking hero, the guide, or the hint to drag. It takes no touches.
class FightTipLayer : public engine::Layer, public FightStateListener {
 public:
  explicit FightTipLayer(FightState* fight);
  /// Null without a fight.
  static FightTipLayer* create(FightState* fight) { return fight ? engine::make<FightTipLayer>(fight) : nullptr; }

  /// The names of a speaking hero's parts and of the drag hint, by which a test finds them on the screen.
  static constexpr const char* kWordsName = "heroWord";
  static constexpr const char* kWordBubbleName = "heroWordBubble";
  static constexpr const char* kPortraitName = "heroWordPortrait";
  static constexpr const char* kSwipeHintName = "swipeHint";

  void setHeroWordHandler(bool show, engine::Point position, const std::string& picture, const std::string& text,
                          bool bubbleLeft) override;
  void setInputTipHandler(bool show, const std::string& text, engine::Point textPoint, bool flipped,
                          engine::Point tapPoint) override;
  void setMoveTipHandler(bool show) override;

 private:
  void addHeroWord();
  void addSwipeHint();

  Subscription<FightState, FightStateListener> fight_;
  FightTutorialLayer* guide_ = nullptr;

  Node* heroWord_ = nullptr;
  engine::Sprite* portrait_ = nullptr;
  Node* portraitFrame_ = nullptr;
  engine::Sprite* bubble_ = nullptr;
  engine::Label* speech_ = nullptr;
  Node* continueMark_ = nullptr;

  Node* swipeHint_ = nullptr;
  Node* swipeHand_ = nullptr;
  Node* swipeArrow_ = nullptr;
  Node* swipeTrail_ = nullptr;
};

}  // namespace tolvar
