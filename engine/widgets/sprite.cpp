/*
 * Works out where a picture lies in its node and which part of a texture fills it. Frames, files,
 * textures and bare rectangles all end in show, which stores the geometry, sets the content size
 * and has updateQuad derive the quad and coordinates that draw hands to the renderer. The texture
 * must be set before that, since updateQuad reads it.
 */
#include "engine/widgets/sprite.h"

#include "engine/graphics/texture_cache.h"

namespace engine {

Sprite::Sprite() { Node::setAnchorPoint({0.5F, 0.5F}); }

Sprite* Sprite::create(const std::string& fileName) {
  return createWithTexture(TextureCache::shared().addImage(fileName));
}

Sprite* Sprite::createWithFrameName(const std::string& frameName) {
  return createWithFrame(SpriteFrameCache::shared().require(frameName));
}

Sprite* Sprite::createWithFrame(SpriteFrame* frame) {
  Sprite* sprite = create();
  sprite->setFrame(frame);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture) {
  Sprite* sprite = create();
  sprite->setTexture(texture);
  return sprite;
}

Sprite* Sprite::createWithTexture(Texture* texture, const Rect& rect, bool rotated) {
  Sprite* sprite = createWithTexture(texture);
  sprite->setTextureRect(rect, rotated);
  return sprite;
}

void Sprite::setFrame(SpriteFrame* frame) {
  if (!frame) return setTexture(nullptr);
  frame_ = frame;
  texture_ = frame->getTexture();
  show(frame->getRect(), frame->isRotated(), frame->getOffset(), frame->getOriginalSize());
}

void Sprite::setFrameName(const std::string& frameName) { setFrame(SpriteFrameCache::shared().require(frameName)); }
void Sprite::setFile(const std::string& fileName) { setTexture(TextureCache::shared().addImage(fileName)); }

void Sprite::setTexture(Texture* texture) {
  texture_ = texture;
  setTextureRect({{}, texture ? texture->getContentSize() : Size{}});
}

void Sprite::setTextureRect(const Rect& rect, bool rotated) {
  show(rect, rotated, {}, rect.size);
  // The held frame no longer describes the picture; getFrame builds one from the stored geometry
  // instead.
  frame_.reset();
}

SpriteFrame* Sprite::getFrame() const {
  if (frame_ || !texture_) return frame_;
  return make<SpriteFrame>(texture_, rect_, rotated_, offset_, untrimmedSize_);
}

void Sprite::setFlipX(bool flip) {
  flipX_ = flip;
  updateQuad();
}

void Sprite::setFlipY(bool flip) {
  flipY_ = flip;
  updateQuad();
}

void Sprite::show(const Rect& rect, bool rotated, Point offset, Size size) {
  rect_ = rect;
  rotated_ = rotated;
  offset_ = offset;
  untrimmedSize_ = size;
  setContentSize(size);
  updateQuad();
}

void Sprite::updateQuad() {
  const Point offset{flipX_ ? -offset_.x : offset_.x, flipY_ ? -offset_.y : offset_.y};
  // Centres the trimmed picture in the untrimmed size, then shifts it: 60 by 40 in 100 by 80 with
  // offset (5, -10) starts at (25, 10). Flipped in x it starts at 15, the mirror image.
  quad_ = {untrimmedSize_.center() + offset - rect_.size.center(), rect_.size};
  if (!texture_) return;
  coords_ = QuadCoords::of(*texture_, rect_, rotated_);
  // Swapping the corners on an axis makes the texture run backwards there, while the quad keeps
  // its place.
  if (flipX_ || flipY_) coords_ = coords_.part({flipX_, flipY_}, {!flipX_, !flipY_});
}

void Sprite::draw(Renderer& renderer) {
  if (texture_) renderer.drawQuad(texture_, quad_, coords_, drawColor(), blend_);
}

}  // namespace engine
