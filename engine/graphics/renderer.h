#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/base/color.h"
#include "engine/graphics/image.h"
#include "engine/graphics/transform.h"

namespace engine {

class Texture;

enum class Blend { Alpha, Additive };

/// A position in frame pixels (y down), a colour and a texture coordinate.
struct Vertex {
  float x, y;
  Color4 color;
  float u, v;
};

/// Texture coordinates of a quad's corners: bottom-left, bottom-right, top-right, top-left.
struct QuadCoords {
  std::array<Point, 4> corners;

  /// For `rect` of a texture, given as a sprite frame gives it.
  static QuadCoords of(const Texture& texture, const Rect& rect, bool rotated = false);
  /// The coordinate at a fraction of the quad's width and height.
  Point at(Point fraction) const;
  /// The coordinates of the part between two such fractions.
  QuadCoords part(Point from, Point to) const;
};

/// Collects a frame's quads into as few draw calls as their order allows. Nodes draw in their own
/// space; the walk keeps the transform.
class Renderer {
 public:
  /// One draw call: consecutive quads of one texture, blend and clip.
  struct Batch {
    Texture* texture;
    Blend blend;
    std::optional<Rect> clip;  ///< frame pixels, y down
    std::size_t firstVertex;
    std::size_t vertexCount;  ///< four a quad
  };

  void begin(PixelSize frameSize);
  /// Gathers the quads of each batch, once the frame's last is in: a quad joins an earlier batch of its texture, blend
  /// and clip when nothing drawn between them touches its pixels, so that the picture is the one of the draws' order.
  void end();

  /// From the drawing node's space to frame pixels.
  const Transform& transform() const { return transform_; }
  void setTransform(const Transform& transform) { transform_ = transform; }
  PixelSize frameSize() const { return frameSize_; }
  /// The part of the drawing node's space that the frame shows.
  Rect visibleRect() const;

  void drawQuad(Texture* texture, const Rect& rect, const QuadCoords& coords, Color4 color, Blend blend = Blend::Alpha);
  void drawQuad(Texture* texture, const std::array<Point, 4>& corners, const QuadCoords& coords, Color4 color,
                Blend blend = Blend::Alpha);
  void fillRect(const Rect& rect, Color4 color);
  /// `width` is in design points, whatever the node's scale.
  void drawLine(Point from, Point to, Color4 color, float width = 1);
  void drawRect(const Rect& rect, Color4 color, float width = 1);

  const std::vector<Batch>& batches() const { return batches_; }
  std::span<const Vertex> vertices() const { return vertices_; }

 private:
  friend class ClipScope;
  void addQuad(Texture* texture, const std::array<Point, 4>& pixels, const QuadCoords& coords, Color4 color,
               Blend blend);

  PixelSize frameSize_;
  Transform designToFrame_;
  Transform transform_;
  std::optional<Rect> clip_;
  std::vector<Batch> batches_;
  /// The frame pixels that each batch's quads may touch.
  std::vector<Rect> batchBounds_;
  std::vector<Vertex> vertices_;
  /// Each quad's batch, in the order drawn.
  std::vector<std::size_t> quadBatches_;
  /// The vertices in the order of their batches, kept from frame to frame for its room.
  std::vector<Vertex> gathered_;
  /// Whether a quad joined a batch that others follow, so that `end` has vertices to move.
  bool joinedEarlier_ = false;
};

/// Cuts all that is drawn during its life to a rectangle of the window, in design points. Nested
/// scopes intersect.
class ClipScope {
 public:
  ClipScope(Renderer& renderer, const Rect& windowRect);
  ClipScope(const ClipScope&) = delete;
  ClipScope& operator=(const ClipScope&) = delete;
  ~ClipScope();

 private:
  Renderer& renderer_;
  std::optional<Rect> outer_;
};

}  // namespace engine
