/*
 * Builds skeletons, skins and animations from a skeleton's XML document, which comes parsed from
 * `XmlConfigCache`. Skeletons and skins are read anew at each call. Animations are kept by file
 * path and name and reused for as long as their document lives, and callers get clones of them.
 * Both animation methods go through `readingOf`, which finds or renews the record of a path and
 * holds the document while its elements are in use.
 */
#include "skeleton/skeleton_managers.h"

#include <tinyxml.h>

#include <map>
#include <memory>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/log.h"
#include "engine/base/numbers.h"
#include "engine/widgets/sprite.h"
#include "skeleton/frame.h"
#include "ui/layout/xml_config_cache.h"

namespace tolvar {
namespace {

using Element = const TiXmlElement*;

// A missing document is passed over without a warning here; only one without the root element gets
// it.
Element rootOf(const std::string& path, const TiXmlDocument* document) {
  Element root = document ? document->FirstChildElement("skeleton") : nullptr;
  if (document && !root) engine::contentWarning(path + " holds no skeleton");
  return root;
}

Element rootOf(const std::string& skeletonName) {
  const std::string path = skeletonFileOf(skeletonName);
  return rootOf(path, XmlConfigCache::sharedXmlConfigCache()->xmlConfigWithFile(path));
}

/// The animations read from one skeleton document, null for a name that it lacks. They go with the document.
struct ReadAnimations {
  // Weak, so that the record does not keep the document in memory; once it has expired or differs
  // from the cache's, the animations are out of date.
  std::weak_ptr<const TiXmlDocument> document;
  std::map<std::string, engine::Retained<Animation>, std::less<>> byName;
};

/// By path. Never destroyed, since it holds engine objects.
std::map<std::string, ReadAnimations, std::less<>>& readAnimations() {
  static auto* const all = new std::map<std::string, ReadAnimations, std::less<>>;
  return *all;
}

// Passes a null parent on as null, so that nested calls need no checks between them.
Element child(Element parent, const char* name) { return parent ? parent->FirstChildElement(name) : nullptr; }

std::vector<Element> children(Element parent, const char* name) {
  std::vector<Element> found;
  for (Element each = child(parent, name); each; each = each->NextSiblingElement(name)) found.push_back(each);
  return found;
}

std::string attribute(Element element, const char* name) {
  const char* value = element->Attribute(name);
  return value ? value : "";
}

// TinyXML gives null for an element without text too, so an empty element counts as absent.
const char* textOf(Element parent, const char* name) {
  Element element = child(parent, name);
  return element ? element->GetText() : nullptr;
}

int readInt(Element parent, const char* name, int absent) {
  const char* text = textOf(parent, name);
  return text ? engine::parseInt(text) : absent;
}

float readFloat(Element parent, const char* name, float absent) {
  const char* text = textOf(parent, name);
  return text ? engine::parseFloat(text) : absent;
}

// Enters a bone before its children, the parents-first order that `Skeleton` asks for. Top bones
// get no parent here, by which `Skeleton::create` knows to add them to itself.
void addBones(Element parent, engine::Sprite* parentBone, engine::Dictionary& bones) {
  for (Element element : children(parent, "bone")) {
    engine::Sprite* bone = engine::Sprite::create();
    bones.set(attribute(element, "name"), bone);
    if (parentBone) parentBone->addChild(bone);
    addBones(element, bone, bones);
  }
}

Frame* readFrame(Element element) {
  const Frame absent;
  const char* imageId = textOf(element, "image_id");
  return Frame::create(
      readInt(element, "no", absent.getNo()),
      {readFloat(element, "pos_x", absent.getPosition().x), readFloat(element, "pos_y", absent.getPosition().y)},
      {readFloat(element, "anchor_x", absent.getAnchorPoint().x),
       readFloat(element, "anchor_y", absent.getAnchorPoint().y)},
      readFloat(element, "scale_x", absent.getScaleX()), readFloat(element, "scale_y", absent.getScaleY()),
      readFloat(element, "rotation", absent.getRotation()), readInt(element, "zorder", absent.getZOrder()),
      imageId ? imageId : "");
}

engine::Dictionary* readFramesByBone(Element animation) {
  engine::Dictionary* framesByBone = engine::Dictionary::create();
  for (Element bone : children(child(animation, "bone_list"), "bone")) {
    engine::Array* frames = engine::Array::create();
    // After the first frame every element counts as one, whatever its name.
    for (Element frame = child(bone, "frame"); frame; frame = frame->NextSiblingElement())
      frames->add(readFrame(frame));
    // A bone without frames is entered with an empty array.
    framesByBone->set(attribute(bone, "name"), frames);
  }
  return framesByBone;
}

/// What has been read of a skeleton's animations, begun anew when its document was parsed again.
struct Reading {
  // Owns the document while the reading is in use: `root` points into it and would dangle without
  // it.
  std::shared_ptr<const TiXmlDocument> document;
  ReadAnimations* read = nullptr;
  Element root = nullptr;
};

Reading readingOf(const std::string& skeletonName) {
  const std::string path = skeletonFileOf(skeletonName);
  Reading reading{.document = XmlConfigCache::sharedXmlConfigCache()->watchXmlConfig(path).lock()};
  if (!reading.document) return reading;
  auto& all = readAnimations();
  // A document parsed again is another object, so comparing pointers shows that the record is old.
  if (const auto known = all.find(path); known == all.end() || known->second.document.lock() != reading.document) {
    // Clears out the records of other files too, whose documents are gone.
    std::erase_if(all, [](const auto& entry) { return entry.second.document.expired(); });
    all[path] = {.document = reading.document};
  }
  // Addresses in a `std::map` survive other insertions, and this entry is not cleared out while
  // the reading keeps its document alive.
  reading.read = &all[path];
  reading.root = rootOf(path, reading.document.get());
  return reading;
}

Animation* readAnimation(Element animation, const std::string& name, const std::string& skeletonName) {
  return Animation::create(name, skeletonName, readFloat(animation, "frequency", Animation::kDefaultFrequency),
                           readFramesByBone(animation));
}

}  // namespace

std::string skeletonFileOf(const std::string& skeletonName) { return "xml/skeleton/" + skeletonName + ".xml"; }

Skeleton* SkeletonManager::skeletonWithName(const std::string& skeletonName) const {
  Element root = rootOf(skeletonName);
  if (!root) return nullptr;
  engine::Dictionary* bones = engine::Dictionary::create();
  addBones(child(root, "bone_tree"), nullptr, *bones);
  return Skeleton::create(skeletonName, bones);
}

Skin* SkinManager::skinWithName(const std::string& skinName, const std::string& skeletonName) const {
  Element root = rootOf(skeletonName);
  if (!root) return nullptr;
  Skin::Images images;
  // Of two items with one id, the last wins.
  for (Element item : children(child(root, "skin"), "skin_item"))
    images[attribute(item, "id")] = attribute(item, "image");
  return Skin::create(skinName, skeletonName, images);
}

Animation* AnimationManager::animationWithName(const std::string& animationName,
                                               const std::string& skeletonName) const {
  // Every fighter of a kind plays the same few movements, so each is read from its document once.
  const Reading reading = readingOf(skeletonName);
  if (!reading.read) return nullptr;
  auto& byName = reading.read->byName;
  if (const auto known = byName.find(animationName); known != byName.end()) {
    // Null here means that an earlier search found nothing, so the file is not searched again. The
    // kept animation itself is never handed out.
    return known->second ? known->second->clone() : nullptr;
  }
  if (!reading.root) return nullptr;
  Animation* found = nullptr;
  for (Element animation : children(child(reading.root, "animation_list"), "animation")) {
    if (attribute(animation, "name") != animationName) continue;
    found = readAnimation(animation, animationName, skeletonName);
    break;
  }
  // Also keeps a null for a name that was not found; for a found one, the map's reference holds it
  // past the autorelease pool.
  byName.emplace(animationName, found);
  return found ? found->clone() : nullptr;
}

void AnimationManager::readAhead(const std::string& skeletonName) const {
  const Reading reading = readingOf(skeletonName);
  // Null both without a document and for one without a skeleton, so `read` is set below.
  if (!reading.root) return;
  for (Element animation : children(child(reading.root, "animation_list"), "animation")) {
    // The first of two animations with one name is the one that plays.
    const std::string name = attribute(animation, "name");
    // Names already read keep their animation and are not parsed a second time.
    if (!reading.read->byName.contains(name))
      reading.read->byName.emplace(name, readAnimation(animation, name, skeletonName));
  }
}

}  // namespace tolvar
