/*
 * Parses an XML file on first request and lends out pointers to the stored result. Two maps share
 * one lookup routine; a path that is pinned is served from the pinned map, so an on-demand request
 * for it parses nothing.
 */
#include "ui/xml_config_cache.h"

#include <tinyxml.h>

#include "ui/xml_file.h"

namespace tolvar {

std::unique_ptr<XmlConfigCache> XmlConfigCache::sm_sharedXmlConfigCache;

XmlConfigCache::XmlConfigCache() = default;
// Defined here, where TiXmlDocument is complete: the maps' unique_ptrs need the full type to
// delete it.
XmlConfigCache::~XmlConfigCache() = default;

XmlConfigCache* XmlConfigCache::sharedXmlConfigCache() {
  if (!sm_sharedXmlConfigCache) sm_sharedXmlConfigCache.reset(new XmlConfigCache);
  return sm_sharedXmlConfigCache.get();
}

void XmlConfigCache::purge() { sm_sharedXmlConfigCache.reset(); }

TiXmlDocument* XmlConfigCache::xmlConfigWithFile(const std::string& path) {
  return loadOnce(pinned_.contains(path) ? pinned_ : onDemand_, path);
}

TiXmlDocument* XmlConfigCache::loadXmlConfig(const std::string& path) { return loadOnce(pinned_, path); }

void XmlConfigCache::unloadXmlConfig(const std::string& path) { pinned_.erase(path); }

void XmlConfigCache::removeConfigCache() { onDemand_.clear(); }

TiXmlDocument* XmlConfigCache::loadOnce(Documents& documents, const std::string& path) {
  const auto [slot, isNew] = documents.try_emplace(path);
  if (isNew) slot->second = loadXmlFile(path);
  return slot->second.get();
}

}  // namespace tolvar
