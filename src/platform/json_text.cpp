#include "platform/json_text.h"

#include <json/reader.h>

#include <memory>

namespace kvo {

std::optional<Json::Value> parseJson(std::string_view text) {
  Json::CharReaderBuilder builder;
  builder["failIfExtra"] = true;
  const std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value document;
  try {
    if (reader->parse(text.data(), text.data() + text.size(), &document, nullptr)) return document;
  } catch (const Json::Exception&) {
    // Thrown for a document that is nested too deeply.
  }
  return std::nullopt;
}

}  // namespace kvo
