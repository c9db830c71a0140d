#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class TiXmlDocument;

namespace tolvar {

/// Parsed XML documents by path, for the large skeleton files. An unreadable file is remembered as null.
/// The cache owns what it hands out: keep no document across the end of a fight, unless a `Hold` keeps it.
class XmlConfigCache {
 public:
  /// Keeps what `removeConfigCache` would drop while its owner lives: every document cached when it is made and every
  /// one looked up since. A fight holds one, so that the end of another fight, such as the one it replaces, leaves
  /// its files parsed.
  class Hold {
   public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;

   private:
    friend class XmlConfigCache;
    std::set<std::shared_ptr<TiXmlDocument>> documents_;
  };

  static XmlConfigCache* sharedXmlConfigCache();
  static void purge();

  ~XmlConfigCache();

  /// The pinned document if there is one; otherwise the one kept until `removeConfigCache`.
  TiXmlDocument* xmlConfigWithFile(const std::string& path);
  /// The same, for a reader that keeps what it makes of the document for as long as the document lives.
  std::weak_ptr<const TiXmlDocument> watchXmlConfig(const std::string& path);
  /// Pins the document for the life of the cache.
  TiXmlDocument* loadXmlConfig(const std::string& path);
  void unloadXmlConfig(const std::string& path);
  /// Drops every document that is neither pinned nor held.
  void removeConfigCache();
  /// How many times a file has been read and parsed, for the figures of a fight.
  std::size_t getFilesRead() const { return filesRead_; }

 private:
  using Documents = std::map<std::string, std::shared_ptr<TiXmlDocument>>;

  XmlConfigCache();
  const std::shared_ptr<TiXmlDocument>& loadOnce(Documents& documents, const std::string& path);

  static std::unique_ptr<XmlConfigCache> sm_sharedXmlConfigCache;

  Documents onDemand_;
  Documents pinned_;
  std::vector<Hold*> holds_;
  std::size_t filesRead_ = 0;
};

}  // namespace tolvar
