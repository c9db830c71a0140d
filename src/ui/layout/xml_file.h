#pragma once

#include <memory>
#include <string>

class TiXmlDocument;

namespace tolvar {

/// The parsed file, or null when it cannot be read or is beyond the limits of "engine/base/xml_limits.h". After a parse
/// error it holds the elements read before the error. Either is a content warning that names the file.
std::unique_ptr<TiXmlDocument> loadXmlFile(const std::string& path);

}  // namespace tolvar
