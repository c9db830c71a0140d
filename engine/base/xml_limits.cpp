#include "engine/base/xml_limits.h"

namespace engine {
namespace {

// The place behind the end marker, or the end of the text when there is none.
std::size_t behind(std::string_view text, std::size_t from, std::string_view marker) {
  const std::size_t found = text.find(marker, from);
  return found == std::string_view::npos ? text.size() : found + marker.size();
}

// The place behind the tag's closing '>', with quoted values skipped, and whether the tag closes itself.
std::size_t behindTag(std::string_view text, std::size_t from, bool& closesItself) {
  char quote = 0;
  for (std::size_t place = from; place < text.size(); ++place) {
    const char letter = text[place];
    if (quote != 0) {
      if (letter == quote) quote = 0;
    } else if (letter == '"' || letter == '\'') {
      quote = letter;
    } else if (letter == '>') {
      closesItself = place > from && text[place - 1] == '/';
      return place + 1;
    }
  }
  return text.size();
}

}  // namespace

std::optional<std::string> xmlRefusal(std::string_view text) {
  if (text.size() > kLargestXmlBytes) return "is larger than " + std::to_string(kLargestXmlBytes >> 20) + " MB";
  int depth = 0;
  for (std::size_t place = text.find('<'); place < text.size(); place = text.find('<', place)) {
    const std::string_view rest = text.substr(place);
    if (rest.starts_with("<!--")) {
      place = behind(text, place + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      place = behind(text, place + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      place = behind(text, place + 2, "?>");
    } else if (rest.starts_with("<!") || rest.starts_with("</")) {
      if (rest.starts_with("</")) --depth;
      place = behind(text, place + 2, ">");
    } else {
      bool closesItself = false;
      place = behindTag(text, place + 1, closesItself);
      if (!closesItself && ++depth > kDeepestXml) {
        return "is nested deeper than " + std::to_string(kDeepestXml) + " levels";
      }
    }
  }
  return std::nullopt;
}

}  // namespace engine
