/*
 * Serves texts from one ini file through a shared manager created on first use. The path has to be
 * set by init before lookups find anything; each lookup then goes through the ini file cache.
 */
#include "data/language_mgr.h"

#include <utility>
#include <vector>

#include "engine/base/log.h"
#include "platform/ini_file_cache.h"

namespace tolvar {
namespace {

LanguageMgr* s_pInstance = nullptr;

}  // namespace

LanguageMgr* LanguageMgr::sharedLanguageMgr() {
  if (!s_pInstance) s_pInstance = new LanguageMgr;
  return s_pInstance;
}

// Clears the pointer before deleting, so a second call does nothing. The next sharedLanguageMgr
// call makes a new manager, which needs init again.
void LanguageMgr::deleteInstance() { delete std::exchange(s_pInstance, nullptr); }

void LanguageMgr::init(std::string path) { path_ = std::move(path); }

std::string LanguageMgr::textWithSectionAndKey(const std::string& section, const std::string& key) const {
  // Without a path there is no warning.
  if (path_.empty()) return {};
  std::vector<std::string> texts = kvo::KVOIniFileCache::sharedKVOIniFileCache()->getStringList(path_, section, key);
  // The list is a local copy, so moving its text out leaves the cache alone.
  if (!texts.empty()) return std::move(texts.front());
  engine::contentWarning("the text " + section + '/' + key + " is missing");
  return {};
}

bool LanguageMgr::hasText(const std::string& section, const std::string& key) const {
  return !path_.empty() && !kvo::KVOIniFileCache::sharedKVOIniFileCache()->getStringList(path_, section, key).empty();
}

std::string languageText(const std::string& section, const std::string& key) {
  return LanguageMgr::sharedLanguageMgr()->textWithSectionAndKey(section, key);
}

}  // namespace tolvar
