#pragma once

#include <string>

#include "engine/widgets/label.h"
#include "engine/widgets/sprite.h"
#include "ui/widgets/blocking_layer.h"

namespace tolvar {

enum class BattleDialogKind { Text = 1, Story = 2 };

/// A story dialogue, which goes on a line with each tap and then removes itself; or a text that offers the test fight.
class BattleDialogLayer : public BlockingLayer {
 public:
  using Done = engine::Callback<engine::Node*>;

  BattleDialogLayer(BattleDialogKind kind, const std::string& text, int wordId, Done done);
  /// A story without lines shows nothing and is done in its first frame.
  static BattleDialogLayer* create(BattleDialogKind kind, const std::string& text, int wordId, Done done) {
    return engine::make<BattleDialogLayer>(kind, text, wordId, std::move(done));
  }

  bool onTouchBegan(const engine::Touch& touch) override;
  /// The wheel must not be taken for a tap that turns the page.
  bool onWheel(engine::Point, float) override { return true; }

 private:
  void createFightScript();
  void createHeroHistoryDialog(const std::string& text);
  int lineCount() const;
  void showLine(int index);
  void moveDoneCallBack();

  int wordId_;
  Done done_;
  engine::Sprite* portrait_ = nullptr;
  engine::Label* words_ = nullptr;
};

}  // namespace tolvar
