/*
 * Keeps parsed documents in two maps, one pinned and one on demand. Lookups end in `loadOnce`,
 * which parses a path at its first request and hands on-demand documents to each registered hold.
 * Shared ownership links the parts: the use count tells `removeConfigCache` what a hold still
 * needs.
 */
#include "ui/layout/xml_config_cache.h"

#include <tinyxml.h>

#include <algorithm>

#include "ui/layout/xml_file.h"

namespace tolvar {

std::unique_ptr<XmlConfigCache> XmlConfigCache::sm_sharedXmlConfigCache;

XmlConfigCache::Hold::Hold() {
  XmlConfigCache& cache = *sharedXmlConfigCache();
  for (const auto& [path, document] : cache.onDemand_) {
    if (document) documents_.insert(document);
  }
  cache.holds_.push_back(this);
}

XmlConfigCache::Hold::~Hold() {
  // Tests the pointer directly, since the accessor would create a new cache for a hold that
  // outlives a purge.
  if (sm_sharedXmlConfigCache) std::erase(sm_sharedXmlConfigCache->holds_, this);
}

XmlConfigCache::XmlConfigCache() = default;
XmlConfigCache::~XmlConfigCache() = default;

XmlConfigCache* XmlConfigCache::sharedXmlConfigCache() {
  if (!sm_sharedXmlConfigCache) sm_sharedXmlConfigCache.reset(new XmlConfigCache);
  return sm_sharedXmlConfigCache.get();
}

void XmlConfigCache::purge() { sm_sharedXmlConfigCache.reset(); }

TiXmlDocument* XmlConfigCache::xmlConfigWithFile(const std::string& path) {
  return loadOnce(pinned_.contains(path) ? pinned_ : onDemand_, path).get();
}

std::weak_ptr<const TiXmlDocument> XmlConfigCache::watchXmlConfig(const std::string& path) {
  return loadOnce(pinned_.contains(path) ? pinned_ : onDemand_, path);
}

// `loadOnce` searches one map only, so pinning a path already read on demand parses it again into
// a second document.
TiXmlDocument* XmlConfigCache::loadXmlConfig(const std::string& path) { return loadOnce(pinned_, path).get(); }

void XmlConfigCache::unloadXmlConfig(const std::string& path) { pinned_.erase(path); }

// A held document is shared by the map and its holds.
void XmlConfigCache::removeConfigCache() {
  // A null pointer has a use count of zero, so unreadable files are forgotten too and tried again
  // later.
  std::erase_if(onDemand_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

const std::shared_ptr<TiXmlDocument>& XmlConfigCache::loadOnce(Documents& documents, const std::string& path) {
  // The entry exists before the load, so a failure stays as null and is not retried at each
  // lookup.
  const auto [slot, isNew] = documents.try_emplace(path);
  if (isNew) {
    slot->second = loadXmlFile(path);
    ++filesRead_;
  }
  if (slot->second && &documents == &onDemand_) {
    for (Hold* hold : holds_) hold->documents_.insert(slot->second);
  }
  return slot->second;
}

}  // namespace tolvar
