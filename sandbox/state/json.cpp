/*
 * Builds, combines, writes and parses JSON values. The combining functions take their object by
 * value, so the caller's own stays unchanged unless it is moved in.
 */
#include "sandbox/state/json.h"

#include <json/reader.h>
#include <json/writer.h>

#include <memory>
#include <stdexcept>

namespace sandbox {

Json::Value jsonObject(JsonMembers members) { return with(Json::objectValue, members); }

Json::Value jsonArray(std::initializer_list<Json::Value> elements) {
  Json::Value array(Json::arrayValue);
  for (const auto& element : elements) array.append(element);
  return array;
}

Json::Value with(Json::Value object, JsonMembers members) {
  // A name that is already there is overwritten, and of duplicates the last wins.
  for (const auto& [name, value] : members) object[name] = value;
  return object;
}

Json::Value merged(Json::Value object, const Json::Value& more) {
  // Merges the top level only: a nested object in `more` replaces the old one whole.
  for (auto member = more.begin(); member != more.end(); ++member) object[member.name()] = *member;
  return object;
}

std::string toText(const Json::Value& json) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  builder["emitUTF8"] = true;
  // Ten significant digits: 1234567.891234 is written as 1234567.891. Integers keep all their
  // digits.
  builder["precision"] = 10;
  return Json::writeString(builder, json);
}

Json::Value parseJson(const std::string& text) {
  const std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  Json::Value json;
  std::string errors;
  if (!reader->parse(text.data(), text.data() + text.size(), &json, &errors)) {
    throw std::runtime_error("not JSON: " + errors);
  }
  return json;
}

}  // namespace sandbox
