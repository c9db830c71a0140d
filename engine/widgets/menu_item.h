#pragma once

#include <string>

#include "engine/base/callback.h"
#include "engine/widgets/label.h"

namespace engine {

/// Gets the item that was activated. Write `{this, &Screen::handler}`; the target is not retained.
using MenuCallback = Callback<Object*>;

/// Something to tap in a `Menu`; anchored at its centre.
class MenuItem : public Node {
 public:
  explicit MenuItem(MenuCallback callback = {});
  static MenuItem* create(MenuCallback callback = {}) { return make<MenuItem>(std::move(callback)); }

  void setCallback(MenuCallback callback) { callback_ = std::move(callback); }
  /// Calls back, if enabled.
  virtual void activate();
  /// The held look. It lasts until `unselected`, so it can serve as a tab's state.
  virtual void selected() { selected_ = true; }
  virtual void unselected() { selected_ = false; }
  bool isSelected() const { return selected_; }
  virtual void setEnabled(bool enabled) { enabled_ = enabled; }
  bool isEnabled() const { return enabled_; }

 private:
  MenuCallback callback_;
  bool selected_ = false;
  bool enabled_ = true;
};

/// An item that shows one of up to three nodes and has the size of the normal one.
class SpriteItem : public MenuItem {
 public:
  explicit SpriteItem(Node* normal = nullptr, Node* selected = nullptr, Node* disabled = nullptr,
                      MenuCallback callback = {});
  static SpriteItem* create(Node* normal, Node* selected, MenuCallback callback = {});
  static SpriteItem* create(Node* normal, Node* selected, Node* disabled, MenuCallback callback);
  /// With no `selected` name, the held look is the normal picture tinted grey.
  static SpriteItem* createWithFrameNames(const std::string& normal, const std::string& selected,
                                          MenuCallback callback = {});
  static SpriteItem* createWithFiles(const std::string& normal, const std::string& selected,
                                     MenuCallback callback = {});

  /// A missing selected or disabled image means the normal one.
  void setNormalImage(Node* image);
  void setSelectedImage(Node* image);
  void setDisabledImage(Node* image);
  Node* getNormalImage() const { return normal_.get(); }
  Node* getSelectedImage() const { return selected_.get(); }
  Node* getDisabledImage() const { return disabled_.get(); }

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  /// These reach the images.
  void setColor(Color3 color) override;
  void setOpacity(std::uint8_t opacity) override;

 private:
  void replaceImage(Retained<Node>& slot, Node* image);
  void showCurrentImage();

  Retained<Node> normal_;
  Retained<Node> selected_;
  Retained<Node> disabled_;
};

/// An item that is a line of text; it grows a little while held and is grey while disabled.
class TextItem : public MenuItem {
 public:
  TextItem(Label* label, MenuCallback callback);
  static TextItem* create(Label* label, MenuCallback callback = {});
  static TextItem* create(const std::string& text, float fontSize, MenuCallback callback = {});

  Label* getLabel() const { return label_; }
  void setString(const std::string& text);

  void selected() override;
  void unselected() override;
  void setEnabled(bool enabled) override;
  void setColor(Color3 color) override;
  void setOpacity(std::uint8_t opacity) override;

 private:
  void updateLook();

  Retained<Label> label_;
  Point labelScale_;
};

}  // namespace engine
