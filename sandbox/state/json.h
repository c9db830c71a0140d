#pragma once

#include <json/value.h>

#include <initializer_list>
#include <string>
#include <utility>

namespace sandbox {

using JsonMembers = std::initializer_list<std::pair<const char*, Json::Value>>;

Json::Value jsonObject(JsonMembers members = {});
Json::Value jsonArray(std::initializer_list<Json::Value> elements = {});

/// The object with more members.
Json::Value with(Json::Value object, JsonMembers members);
Json::Value merged(Json::Value object, const Json::Value& more);

template <typename Range, typename Convert>
Json::Value jsonList(const Range& range, Convert convert) {
  Json::Value list = jsonArray();
  for (const auto& element : range) list.append(convert(element));
  return list;
}

template <typename Range>
Json::Value jsonList(const Range& range) {
  return jsonList(range, [](const auto& element) { return element; });
}

/// Compact, with UTF-8 left as it is: replies have a size limit.
std::string toText(const Json::Value& json);

/// Throws `std::runtime_error` unless the text is JSON.
Json::Value parseJson(const std::string& text);

}  // namespace sandbox
