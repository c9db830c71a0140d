/*
 * Maps slot ids to sprite frames, looking each image up in the shared cache when it is set.
 */
#include "skeleton/skin.h"

#include "engine/graphics/sprite_frame.h"

namespace tolvar {

Skin* Skin::create(const std::string& name, const std::string& skeletonName, const Images& idToImage) {
  Skin* skin = engine::make<Skin>(name, skeletonName);
  for (const auto& [id, image] : idToImage) skin->setImage(id, image);
  return skin;
}

engine::SpriteFrame* Skin::spriteFrameByImageId(const std::string& id) const {
  const auto found = frames_.find(id);
  return found == frames_.end() ? nullptr : found->second.get();
}

void Skin::setImage(const std::string& id, const std::string& imageName) {
  // A name that is not found overwrites the slot with null, which reads like an unknown id.
  frames_[id] = engine::SpriteFrameCache::shared().find(imageName);
}

}  // namespace tolvar
