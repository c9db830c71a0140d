#pragma once

#include <json/value.h>

#include <optional>
#include <string_view>

namespace kvo {

/// The document in the text; nothing when it is not valid JSON. Never throws.
std::optional<Json::Value> parseJson(std::string_view text);

}  // namespace kvo
