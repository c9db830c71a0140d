#pragma once

#include <string>

#include "engine/widgets/menu.h"
#include "engine/widgets/sprite.h"

namespace tolvar {

/// A row of the message list: an icon that changes when the row is tapped, a text strip and a delete button.
class MessageCell : public engine::Layer {
 public:
  MessageCell(const std::string& normalIcon, std::string selectedIcon, const std::string& text,
              engine::MenuCallback onTap);
  /// The icons are picture files; `onTap` gets the row.
  static MessageCell* create(const std::string& normalIcon, const std::string& selectedIcon, const std::string& text,
                             int index, engine::MenuCallback onTap);

  const std::string& getIConSelectedName() const { return selectedIcon_; }
  void setIConSelectedName(const std::string& file) { selectedIcon_ = file; }
  void changeHeadIcon() { icon_->setFile(selectedIcon_); }
  void menuDeleteCallback();

  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  engine::Sprite* icon_;
  std::string selectedIcon_;
  engine::MenuCallback onTap_;
  bool pressed_ = false;
};

}  // namespace tolvar
