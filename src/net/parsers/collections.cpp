/*
 * Converts JSON values into retained engine containers and offers small helpers for containers of
 * Integers. The two JSON converters and convert call each other, so nesting of any depth is
 * followed down to its leaves.
 */
#include "net/parsers/collections.h"

#include "engine/base/boxed.h"

namespace tolvar {

using engine::Array, engine::Dictionary, engine::makeRetained, engine::Retained;

namespace {

// Numbers and flags become Texts too, so a reader of the result must parse them back.
Retained<engine::Object> convert(Json value) {
  if (value.isObject()) return jsonObjectToDictionary(value);
  if (value.isArray()) return jsonArrayToArray(value);
  return makeRetained<engine::Text>(value.text());
}

}  // namespace

Retained<Dictionary> jsonObjectToDictionary(Json object) {
  if (!object.isObject()) return nullptr;
  auto dictionary = makeRetained<Dictionary>();
  for (const auto& [name, value] : object.members()) {
    if (value) dictionary->set(name, convert(value));
  }
  return dictionary;
}

Retained<Array> jsonArrayToArray(Json array) {
  if (!array.isArray()) return nullptr;
  auto list = makeRetained<Array>();
  for (const Json value : array.items()) {
    // Skipping nulls closes the gap: [5, null, 7] gives two Texts, with "7" at index 1, so
    // positions may differ from the reply's.
    if (value) list->add(convert(value));
  }
  return list;
}

// Each listed name gets an entry even if the object lacks it, unlike in jsonObjectToDictionary.
Retained<Dictionary> describe(Json object, std::initializer_list<const char*> numbers,
                              std::initializer_list<const char*> texts) {
  auto description = makeRetained<Dictionary>();
  for (const char* name : numbers) put(*description, name, object.int32(name));
  for (const char* name : texts) description->set(name, makeRetained<engine::Text>(object.text(name)));
  return description;
}

Retained<Array> boxed(const std::vector<int>& numbers) {
  auto list = makeRetained<Array>();
  for (const int number : numbers) list->add(makeRetained<engine::Integer>(number));
  return list;
}

void put(Dictionary& dictionary, const Dictionary::Key& key, int number) {
  dictionary.set(key, makeRetained<engine::Integer>(number));
}

void removeAll(Dictionary& dictionary, const std::vector<int>& keys) {
  for (const int key : keys) dictionary.remove(key);
}

}  // namespace tolvar
