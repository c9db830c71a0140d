#pragma once

#include "engine/base/geometry.h"
#include "engine/graphics/image.h"

namespace engine {

/// A 2D affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Transform {
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  /// The smallest upright rectangle around the mapped one.
  Rect apply(const Rect& rect) const;
  /// A map that flattens the plane has no inverse; it answers one that sends every point far away.
  Transform inverse() const;

  /// The map that applies `inner` first, then this.
  Transform operator*(const Transform& inner) const {
    return {a * inner.a + c * inner.b, b * inner.a + d * inner.b,        a * inner.c + c * inner.d,
            b * inner.c + d * inner.d, a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
  }
};

/// Shows the design area in a frame of `frame` pixels (y down) at one scale, as large as fits, centred: a round
/// button stays round at any window shape, and the frame's spare strips stay bars. Whole-pixel margins keep it sharp.
Transform designToFrame(PixelSize frame);

}  // namespace engine
