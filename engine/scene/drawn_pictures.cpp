/*
 * Lays a node out in a separate renderer and collects its batches' textures, skipping untextured
 * batches; a texture used by several batches appears once for each.
 */
#include "engine/scene/drawn_pictures.h"

#include "engine/graphics/renderer.h"
#include "engine/scene/director.h"
#include "engine/scene/node.h"

namespace engine {

std::vector<const Texture*> picturesDrawnBy(Node& node) {
  Renderer picture;
  picture.begin(Director::shared().getFrameSize());
  node.visit(picture);
  picture.end();
  std::vector<const Texture*> drawn;
  for (const Renderer::Batch& batch : picture.batches()) {
    if (batch.texture) drawn.push_back(batch.texture);
  }
  return drawn;
}

}  // namespace engine
