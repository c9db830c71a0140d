#pragma once

#include <map>
#include <memory>
#include <string>

class TiXmlDocument;

namespace tolvar {

/// Parsed XML documents by path, for the large skeleton files. An unreadable file is remembered as null.
/// The cache owns what it hands out: keep no document across the end of a fight.
class XmlConfigCache {
 public:
  static XmlConfigCache* sharedXmlConfigCache();
  static void purge();

  ~XmlConfigCache();

  /// The pinned document if there is one; otherwise the one kept until `removeConfigCache`.
  TiXmlDocument* xmlConfigWithFile(const std::string& path);
  /// Pins the document for the life of the cache.
  TiXmlDocument* loadXmlConfig(const std::string& path);
  void unloadXmlConfig(const std::string& path);
  /// Drops every document that is not pinned.
  void removeConfigCache();

 private:
  using Documents = std::map<std::string, std::unique_ptr<TiXmlDocument>>;

  XmlConfigCache();
  static TiXmlDocument* loadOnce(Documents& documents, const std::string& path);

  static std::unique_ptr<XmlConfigCache> sm_sharedXmlConfigCache;

  Documents onDemand_;
  Documents pinned_;
};

}  // namespace tolvar
