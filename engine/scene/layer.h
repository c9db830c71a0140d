#pragma once

#include "engine/scene/node.h"
#include "engine/scene/touch.h"

namespace engine {

enum class TouchMode { AllAtOnce, OneByOne };

/// A window-sized node that can take touches and the back key, visible or not.
class Layer : public Node, public TouchHandler {
 public:
  Layer();
  ~Layer() override;
  static Layer* create() { return make<Layer>(); }

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  /// All at once by default. One by one, a layer swallows what it claims unless told otherwise.
  void setTouchMode(TouchMode mode);
  TouchMode getTouchMode() const { return touchMode_; }
  void setSwallowsTouches(bool swallows);
  /// 0 by default. Setting it makes the layer the newest handler of that priority.
  virtual void setTouchPriority(int priority);
  int getTouchPriority() const { return touchPriority_; }
  /// Mode, priority, swallowing and enabling in one call.
  void enableTargetedTouches(int priority, bool swallows = true);
  /// Called on entering the scene, before the children, or when enabled while running.
  virtual void registerWithTouchDispatcher();

  void setBackKeyEnabled(bool enabled);
  bool isBackKeyEnabled() const { return backKeyEnabled_; }
  /// A layer that takes the key alone keeps it from every other listener while it runs, as an overlay does that lets
  /// the key do nothing beneath it.
  void setTakesBackKeyAlone(bool alone) { takesBackKeyAlone_ = alone; }
  virtual void onBackKey() {}
  /// Tells the newest running layer that takes the key alone, if there is one; else every running layer that enabled
  /// the key, in the order in which they did.
  static void dispatchBackKey();

  void onEnter() override;
  void onExit() override;

 private:
  void registerAgain();
  void listenForBackKey(bool listen);

  bool takesBackKeyAlone_ = false;
  TouchMode touchMode_ = TouchMode::AllAtOnce;
  int touchPriority_ = 0;
  bool touchEnabled_ = false;
  bool swallows_ = true;
  bool backKeyEnabled_ = false;
};

/// A layer filled with its tint at its opacity.
class ColorLayer : public Layer {
 public:
  explicit ColorLayer(Color4 color = {0, 0, 0, 0});
  static ColorLayer* create(Color4 color) { return make<ColorLayer>(color); }
  static ColorLayer* create(Color4 color, Size size);

  void setFill(Color4 color);
  void draw(Renderer& renderer) override;
};

/// Holds several layers, of which only the shown one is in the tree; at first that is the first.
class LayerMultiplex : public Layer {
 public:
  static LayerMultiplex* create(const std::vector<Node*>& layers = {});

  void addLayer(Node* layer);
  /// The layer that leaves is cleaned up. An index out of range is ignored.
  void switchTo(std::size_t index);
  Node* getLayer(std::size_t index) const;
  std::size_t getShownIndex() const { return shown_; }

 private:
  std::vector<Retained<Node>> layers_;
  std::size_t shown_ = 0;
};

}  // namespace engine
