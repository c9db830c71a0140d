/*
 * Reads a file whole through the engine and parses it from memory, so TinyXML never opens the path
 * itself.
 */
#include "ui/xml_file.h"

#include <tinyxml.h>

#include "engine/base/files.h"

namespace tolvar {

std::unique_ptr<TiXmlDocument> loadXmlFile(const std::string& path) {
  const auto bytes = engine::files::read(path);
  if (!bytes) return nullptr;
  auto document = std::make_unique<TiXmlDocument>();
  document->Parse(bytes->c_str());
  return document;
}

}  // namespace tolvar
