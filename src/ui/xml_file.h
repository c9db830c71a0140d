#pragma once

#include <memory>
#include <string>

class TiXmlDocument;

namespace tolvar {

/// The parsed file, or null when it cannot be read. After a parse error it holds the elements read before the error.
std::unique_ptr<TiXmlDocument> loadXmlFile(const std::string& path);

}  // namespace tolvar
