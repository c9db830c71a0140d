/*
 * Reads json-c values through views that own nothing, with type checks ahead of the object and
 * array calls. A failed lookup gives a view of null, which the next lookup or conversion accepts,
 * so chains need no checks between steps. `JsonDocument` holds the reference that keeps the tree
 * alive.
 */
#include "net/json.h"

#include <json-c/json.h>

#include <charconv>
#include <limits>

#include "data/uuid_mapping_table.h"

namespace tolvar {

bool Json::isObject() const { return json_object_is_type(value_, json_type_object); }

bool Json::isArray() const { return json_object_is_type(value_, json_type_array); }

// The type check comes first because json-c also converts non-zero numbers to true.
bool Json::isTrue() const { return json_object_is_type(value_, json_type_boolean) && json_object_get_boolean(value_); }

Json Json::operator[](const char* key) const {
  return Json(isObject() ? json_object_object_get(value_, key) : nullptr);
}

Json Json::at(std::size_t index) const { return Json(isArray() ? json_object_array_get_idx(value_, index) : nullptr); }

std::vector<Json> Json::items() const {
  std::vector<Json> items(isArray() ? json_object_array_length(value_) : 0);
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = at(i);
  return items;
}

std::vector<std::pair<std::string, Json>> Json::members() const {
  std::vector<std::pair<std::string, Json>> members;
  if (!isObject()) return members;
  const json_object_iterator end = json_object_iter_end(value_);
  for (auto it = json_object_iter_begin(value_); !json_object_iter_equal(&it, &end); json_object_iter_next(&it)) {
    members.emplace_back(json_object_iter_peek_name(&it), Json(json_object_iter_peek_value(&it)));
  }
  return members;
}

int Json::int32() const { return json_object_get_int(value_); }

// For text, the parse must use up every character: "12" passes, while "12.5" stops at the point
// and "3000000000" is out of range, so both fail.
bool Json::isExactInt32() const {
  if (json_object_is_type(value_, json_type_int)) {
    const std::int64_t number = json_object_get_int64(value_);
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
  }
  if (!json_object_is_type(value_, json_type_string)) return false;
  const std::string digits = json_object_get_string(value_);
  int number = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  return error == std::errc() && end == digits.data() + digits.size() && !digits.empty();
}

std::int64_t Json::int64() const { return json_object_get_int64(value_); }

int Json::id() const { return UuidMappingTable::sharedMappingTable()->toUuid32(int64()); }

// A value that is not a string gives its JSON text, so the number 5 reads as "5".
std::string Json::text() const { return value_ ? json_object_get_string(value_) : ""; }

double Json::real(const char* key) const { return json_object_get_double((*this)[key].value_); }

// Keeps one number per element: an object without `field` adds 0 rather than being skipped.
std::vector<int> Json::ints(const char* key, const char* field) const {
  std::vector<int> numbers;
  for (const Json item : items(key)) numbers.push_back(field ? item.int32(field) : item.int32());
  return numbers;
}

// With {"k": [7, 9], "7": {}}, `set("k")` pairs 7 with the object and 9 with an absent view, so
// callers must expect an empty second half.
std::vector<std::pair<Json, Json>> Json::set(const char* key) const {
  std::vector<std::pair<Json, Json>> entries;
  for (const Json name : items(key)) entries.emplace_back(name, numbered(name.int64()));
  return entries;
}

JsonDocument::JsonDocument(const std::string& text) : root_(json_tokener_parse(text.c_str())) {}

// Drops the document's reference; views taken from it must not be used afterwards.
void JsonDocument::Free::operator()(json_object* value) const { json_object_put(value); }

}  // namespace tolvar
