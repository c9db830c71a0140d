#pragma once

#include <cmath>
#include <string_view>

namespace engine {

/// A place or an offset in design points, y up. The constructors take any numbers, so braces never narrow.
struct Point {
  float x = 0;
  float y = 0;

  constexpr Point() = default;
  constexpr Point(auto across, auto up) : x(static_cast<float>(across)), y(static_cast<float>(up)) {}

  constexpr bool operator==(const Point&) const = default;
  constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
  constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
  constexpr Point operator-() const { return {-x, -y}; }
  constexpr Point operator*(float factor) const { return {x * factor, y * factor}; }
  constexpr Point operator/(float divisor) const { return {x / divisor, y / divisor}; }
  constexpr Point& operator+=(Point other) { return *this = *this + other; }
  constexpr Point& operator-=(Point other) { return *this = *this - other; }
  float length() const { return std::sqrt(x * x + y * y); }
};

inline float distance(Point a, Point b) { return (a - b).length(); }

struct Size {
  float width = 0;
  float height = 0;

  constexpr Size() = default;
  constexpr Size(auto wide, auto high) : width(static_cast<float>(wide)), height(static_cast<float>(high)) {}

  constexpr bool operator==(const Size&) const = default;
  constexpr Size operator*(float factor) const { return {width * factor, height * factor}; }
  constexpr Point center() const { return {width / 2, height / 2}; }
};

/// Its tests are closed: the edges belong to the rectangle.
struct Rect {
  Point origin;
  Size size;

  constexpr Rect() = default;
  constexpr Rect(Point at, Size extent) : origin(at), size(extent) {}
  constexpr Rect(auto x, auto y, auto width, auto height) : origin(x, y), size(width, height) {}

  constexpr bool operator==(const Rect&) const = default;
  constexpr float minX() const { return origin.x; }
  constexpr float minY() const { return origin.y; }
  constexpr float maxX() const { return origin.x + size.width; }
  constexpr float maxY() const { return origin.y + size.height; }
  constexpr Point center() const { return origin + size.center(); }
  constexpr bool contains(Point point) const {
    return point.x >= minX() && point.x <= maxX() && point.y >= minY() && point.y <= maxY();
  }
  constexpr bool intersects(const Rect& other) const {
    return minX() <= other.maxX() && other.minX() <= maxX() && minY() <= other.maxY() && other.minY() <= maxY();
  }
};

/// A size in pixels of the window or of a picture.
struct PixelSize {
  int width = 0;
  int height = 0;
  bool operator==(const PixelSize&) const = default;
};

/// The window's size as the game sees it; only the presentation scales.
inline constexpr Size kDesignSize{800, 480};

// From "{x,y}", "{w,h}" and "{{x,y},{w,h}}"; a malformed text gives zeros.
Point pointFromString(std::string_view text);
Size sizeFromString(std::string_view text);
Rect rectFromString(std::string_view text);

}  // namespace engine
