/*
 * Connects nodes to the touch dispatcher and to a shared list of back-key listeners. `onEnter`
 * registers a layer for what it has enabled and `onExit` takes it out of both; flags set before
 * entering are stored until then, while changes on a running layer take effect at once.
 * `ColorLayer` adds a fill, and `LayerMultiplex` swaps one child for another.
 */
#include "engine/scene/layer.h"

#include <algorithm>

#include "engine/graphics/renderer.h"
#include "engine/scene/touch_dispatcher.h"

namespace engine {
namespace {

std::vector<Layer*>& backKeyListeners() {
  static auto* const instance = new std::vector<Layer*>;
  return *instance;
}

}  // namespace

Layer::Layer() {
  setIgnoreAnchorForPosition(true);
  Node::setAnchorPoint({0.5F, 0.5F});
  Node::setContentSize(kDesignSize);
}

// The listener list holds plain pointers, so a layer must leave it before its memory goes.
Layer::~Layer() { listenForBackKey(false); }

void Layer::setTouchEnabled(bool enabled) {
  if (std::exchange(touchEnabled_, enabled) != enabled) registerAgain();
}

void Layer::setTouchMode(TouchMode mode) {
  if (std::exchange(touchMode_, mode) != mode && touchEnabled_) registerAgain();
}

void Layer::setSwallowsTouches(bool swallows) {
  if (std::exchange(swallows_, swallows) != swallows && touchEnabled_) registerAgain();
}

void Layer::setTouchPriority(int priority) {
  touchPriority_ = priority;
  TouchDispatcher::shared().setPriority(this, priority);
}

void Layer::enableTargetedTouches(int priority, bool swallows) {
  setTouchMode(TouchMode::OneByOne);
  setSwallowsTouches(swallows);
  setTouchPriority(priority);
  // Comes last so that a layer not enabled before registers once, with its mode, swallowing and
  // priority already set.
  setTouchEnabled(true);
}

void Layer::registerWithTouchDispatcher() {
  if (touchMode_ == TouchMode::OneByOne) {
    TouchDispatcher::shared().addTargeted(this, touchPriority_, swallows_);
  } else {
    TouchDispatcher::shared().addAllTouches(this, touchPriority_);
  }
}

void Layer::registerAgain() {
  if (!isRunning()) return;
  TouchDispatcher::shared().remove(this);
  if (touchEnabled_) registerWithTouchDispatcher();
}

void Layer::setBackKeyEnabled(bool enabled) {
  if (std::exchange(backKeyEnabled_, enabled) != enabled && isRunning()) listenForBackKey(enabled);
}

void Layer::listenForBackKey(bool listen) {
  // Erasing first keeps a layer from being listed twice, and one that listens again becomes the
  // newest.
  std::erase(backKeyListeners(), this);
  if (listen) backKeyListeners().push_back(this);
}

void Layer::dispatchBackKey() {
  // Handlers may change the list or release layers, so the loops walk a copy that retains each
  // one. `isRunning` is asked just before each call, which passes over a layer that an earlier
  // handler took out of the scene.
  const std::vector<Retained<Layer>> listeners(backKeyListeners().begin(), backKeyListeners().end());
  for (auto layer = listeners.rbegin(); layer != listeners.rend(); ++layer) {
    if ((*layer)->isRunning() && (*layer)->takesBackKeyAlone_) return (*layer)->onBackKey();
  }
  for (Layer* layer : listeners) {
    if (layer->isRunning()) layer->onBackKey();
  }
}

void Layer::onEnter() {
  if (touchEnabled_) registerWithTouchDispatcher();
  listenForBackKey(backKeyEnabled_);
  Node::onEnter();
}

void Layer::onExit() {
  TouchDispatcher::shared().remove(this);
  listenForBackKey(false);
  Node::onExit();
}

ColorLayer::ColorLayer(Color4 color) { setFill(color); }

ColorLayer* ColorLayer::create(Color4 color, Size size) {
  ColorLayer* layer = create(color);
  layer->setContentSize(size);
  return layer;
}

void ColorLayer::setFill(Color4 color) {
  setColor({color.r, color.g, color.b});
  setOpacity(color.a);
}

void ColorLayer::draw(Renderer& renderer) { renderer.fillRect({{}, getContentSize()}, drawColor()); }

LayerMultiplex* LayerMultiplex::create(const std::vector<Node*>& layers) {
  auto* multiplex = make<LayerMultiplex>();
  for (Node* layer : layers) multiplex->addLayer(layer);
  return multiplex;
}

void LayerMultiplex::addLayer(Node* layer) {
  layers_.emplace_back(layer);
  if (layers_.size() == 1) addChild(layer);
}

void LayerMultiplex::switchTo(std::size_t index) {
  // An empty multiplex returns here too, so `shown_` is a valid index below. The removed layer
  // lives on through `layers_`; switching to the shown index removes and adds the same layer.
  if (index >= layers_.size()) return;
  removeChild(layers_[shown_]);
  shown_ = index;
  addChild(layers_[shown_]);
}

Node* LayerMultiplex::getLayer(std::size_t index) const {
  return index < layers_.size() ? layers_[index].get() : nullptr;
}

}  // namespace engine
