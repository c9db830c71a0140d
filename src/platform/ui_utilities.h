#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/geometry.h"

namespace engine {
class Node;
class Sprite;
class SpriteFrame;
struct Touch;
}  // namespace engine

namespace kvo {

/// Text and geometry helpers for tables and screens. Places are in design points.
class UIUtilities {
 public:
  UIUtilities() = delete;

  /// The first of exactly two quoted texts, else "Error".
  static std::string getSplitLanguage(std::string_view text);
  /// The text cut to a display width of 2n units, with ".." in place of the rest.
  static std::string getProperString(std::string_view text, int n);
  /// The first four characters, and ".." when there are more.
  static std::string changeStringLength(std::string_view text);
  static bool isLegalEmail(std::string_view text);
  static std::string localTimeStringFromTimeStamp(std::int64_t seconds);
  static std::string localTimeStringFromTimeStampWith24HourSystem(std::int64_t seconds);
  /// The scale at which a bitmap-font label has this size.
  static float fontScale(int size) { return static_cast<float>(size) / kBitmapFontSize; }

  /// Measures the window; the corners and scales are zero until then.
  static void initialize();
  static engine::Point getPointBL() { return {}; }
  static engine::Point getPointBR() { return {windowSize_.width, 0}; }
  static engine::Point getPointTL() { return {0, windowSize_.height}; }
  static engine::Point getPointTR() { return {windowSize_.width, windowSize_.height}; }
  static engine::Point getPointCC() { return windowSize_.center(); }

  static bool isPointInPolygon(const std::vector<engine::Point>& polygon, engine::Point point);
  static void setPositionAndScale(engine::Node* node, float x, float y);
  static void setPositionAndScale(engine::Node* node, engine::Point point);
  static void setCenterAndScale(engine::Node* node);
  /// The content box in the parent's space, without scale or rotation.
  static engine::Rect getRect(const engine::Node* node);
  static engine::Rect getSpriteRect(const engine::Sprite* sprite);
  static engine::Rect getSpriteWorldRect(const engine::Sprite* sprite);
  static engine::Point calTouchLocation(const engine::Touch& touch);

  static engine::Sprite* spriteWithNothing();
  /// A glowing selection frame that animates for ever.
  static engine::Sprite* selectAnimate();
  static engine::SpriteFrame* spriteFrameFromFile(const std::string& path);
  /// The game shows no advertisements.
  static void setAdVisible(bool /*visible*/) {}

 private:
  static constexpr float kBitmapFontSize = 28;

  static inline engine::Size windowSize_;
};

}  // namespace kvo
