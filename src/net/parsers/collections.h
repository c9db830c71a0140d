// Turning parts of a reply into records and engine containers. A parser is the `setStateFromJson` of a record's
// Mutable class; given anything but an object it leaves the record as it is.
#pragma once

#include <initializer_list>
#include <vector>

#include "engine/base/array.h"
#include "engine/base/dictionary.h"
#include "net/json.h"

namespace tolvar {

template <class Record>
engine::Retained<Record> parsed(Json json) {
  auto record = engine::makeRetained<Record>();
  record->setStateFromJson(json);
  return record;
}

/// Replaces the records of `list` by those of `array`; without an array they stay.
template <class Record>
void refillList(engine::Array* list, Json array) {
  if (!list || !array.isArray()) return;
  list->clear();
  for (const Json item : array.items()) list->add(parsed<Record>(item));
}

template <class Record>
engine::Retained<engine::Array> parsedList(Json array) {
  auto list = engine::makeRetained<engine::Array>();
  refillList<Record>(list, array);
  return list;
}

enum class KeyKind { Number, Uuid };

/// The same for a dictionary, each record under its member `keyName`.
template <class Record>
void refill(engine::Dictionary* records, Json array, const char* keyName, KeyKind kind) {
  if (!records || !array.isArray()) return;
  records->clear();
  for (const Json item : array.items()) {
    records->set(kind == KeyKind::Uuid ? item.id(keyName) : item.int32(keyName), parsed<Record>(item));
  }
}

/// The same from a list of uuids, each naming a member of `holder`. `context` goes to the parser.
template <class Record, class... Context>
void refillFromSet(engine::Dictionary* records, Json uuids, Json holder, Context... context) {
  if (!records || !uuids.isArray() || !holder.isObject()) return;
  records->clear();
  for (const Json uuid : uuids.items()) {
    const auto record = engine::makeRetained<Record>();
    record->setStateFromJson(holder.numbered(uuid.int64()), context...);
    record->setUuid(uuid.id());
    records->set(record->getUuid(), record);
  }
}

/// Nested containers whose leaves are Texts; null members are left out. Null for a value of another kind.
engine::Retained<engine::Dictionary> jsonObjectToDictionary(Json object);
engine::Retained<engine::Array> jsonArrayToArray(Json array);

/// The named members, as Integers and as Texts.
engine::Retained<engine::Dictionary> describe(Json object, std::initializer_list<const char*> numbers,
                                              std::initializer_list<const char*> texts = {});
/// An array of Integers.
engine::Retained<engine::Array> boxed(const std::vector<int>& numbers);
void put(engine::Dictionary& dictionary, const engine::Dictionary::Key& key, int number);
void removeAll(engine::Dictionary& dictionary, const std::vector<int>& keys);

}  // namespace tolvar
