/*
 * Reads a file into a TinyXML document, and lets the parser see the bytes only after they pass the
 * engine's limits.
 */
#include "ui/layout/xml_file.h"

#include <tinyxml.h>

#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/base/xml_limits.h"

namespace tolvar {

std::unique_ptr<TiXmlDocument> loadXmlFile(const std::string& path) {
  const auto bytes = engine::files::read(path);
  if (!bytes) return nullptr;
  if (const auto refusal = engine::xmlRefusal(*bytes)) {
    engine::contentWarning("\"" + path + "\" " + *refusal);
    return nullptr;
  }
  auto document = std::make_unique<TiXmlDocument>();
  // Parses a zero-terminated text, so anything after a zero byte is not read.
  document->Parse(bytes->c_str());
  if (document->Error()) engine::contentWarning("\"" + path + "\" is not well-formed XML: " + document->ErrorDesc());
  return document;
}

}  // namespace tolvar
